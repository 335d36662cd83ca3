#pragma once
// Something in the scenery that pays a little income whenever it is hit: a collision, a trigger
// contact or OnHit() (an animation event) knocks its body away from its resting place and back,
// and pays multiplyAddPower seconds of the board's boosted income. While the body is still moving
// (moveTime seconds), further hits are ignored, so a burst of contacts pays once.
//
// Our engine is 2D only, so the contacts that reach it are the 2D ones (ICollisionHandler2D).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider2D.h"

namespace chipmerge {

class ContentSound;

class AddPowerDummy : public engine::Component, public engine::ICollisionHandler2D {
 public:
  ContentSound* sound = nullptr;            // looked up at creation when not set; plays "sound"
  float multiplyAddPower = 0.1f;            // seconds of boosted income per hit
  engine::Transform* effectPos = nullptr;   // where the payout shows; none: the hit pays nothing
  engine::Transform* bodyTrans = nullptr;   // the part that moves; this object when not set
  engine::Transform* mTrans = nullptr;
  float maxDist = 0.25f;                    // how far a hit knocks the body
  float moveTime = 0.25f;                   // seconds the knock lasts
  engine::Vec3 lPos;                        // the body's resting local position, taken at creation
  engine::TweenHandle tw;                   // the running knock
  bool isPunching = false;

  // A hit without a contact (an animation event): a short shake.
  void OnHit();

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // Starts the knock made by `move` unless one is running, and pays; false when ignored.
  template <class Move>
  bool Hit(Move move);
  void Settle();
};

}  // namespace chipmerge
