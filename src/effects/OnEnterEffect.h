#pragma once
// Plays an effect where something touches its object: on a 2D collision (`isTrigger` false) or
// on entering its 2D trigger (`isTrigger` true), only for objects tagged `tag` when it is set.
// The object's clip "ani" and sound "sound" play when allowed; the effect comes from the pool of
// kind `effectType` and plays at `effectPos` (its own position when none).
#include <string>

#include "core/MySpawnPool.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace chipmerge {

class ContentAnimator;
class ContentSound;

class OnEnterEffect : public engine::Component, public engine::ICollisionHandler2D {
 public:
  bool canAnimation = true;
  bool canSound = true;
  bool isTrigger = false;
  const engine::Template* effect = nullptr;
  MySpawnPool::ItemType effectType = MySpawnPool::ItemType::Other;
  engine::Transform* effectPos = nullptr;
  std::string tag;
  ContentAnimator* ani = nullptr;  // found on the object at creation when not set
  ContentSound* sound = nullptr;   // found on the object at creation when not set

  void EmitEffect();

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Awake() override;

 private:
  bool Counts(const engine::GameObject& other) const { return tag.empty() || other.tag() == tag; }
};

}  // namespace chipmerge
