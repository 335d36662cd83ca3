#pragma once
// One ball of the minigame. It waits in the launcher as a kinematic body; Fire makes it dynamic,
// pushes it once along its up direction and starts its lifetime: it blinks for the last
// `blinkTime` seconds and is lost when the time is out. Touching an object tagged "Goal" rescues a
// pig, one tagged "Destroy" loses the ball; anything else it bounces off.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics2D.h"

namespace chipmerge {

class MiniGamePigLevel;

class MiniGamPigBall : public engine::Component, public engine::ICollisionHandler2D {
 public:
  static constexpr const char* kGoalTag = "Goal";
  static constexpr const char* kDestroyTag = "Destroy";

  std::vector<engine::Component*> lAnim;  // blinkers, switched on when the end is near
  MiniGamePigLevel* mLevel = nullptr;
  engine::Rigidbody2D* rigid = nullptr;
  engine::Transform* mTrans = nullptr;
  int lifeTime = 13;
  int blinkTime = 5;
  bool isBlink = false;

  void Fire(float force);
  bool IsThrown() const { return thrown_; }

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Awake() override;

 private:
  engine::Routine LifeTime();
  void Touch(engine::GameObject& other);
  bool thrown_ = false;
  bool gone_ = false;  // removed by a goal, a destroyer or its lifetime; later touches count nothing
};

}  // namespace chipmerge
