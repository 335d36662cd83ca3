#pragma once
// A trigger in the scenery that pays multiplyAddPower seconds of the board's boosted income on every
// trigger contact, with no pause between contacts.
//
// Our engine is 2D only, so the contacts that reach it are the 2D trigger contacts.
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace chipmerge {

class AddPowerColider : public engine::Component, public engine::ICollisionHandler2D {
 public:
  float multiplyAddPower = 0.1f;
  engine::Transform* effectPos = nullptr;  // where the payout shows

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace chipmerge
