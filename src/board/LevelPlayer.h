#pragma once
// One animated character of the level scenery, playing its animations in random turns. Each of its
// animations has a value (its length in seconds); at the end of every cycle the character pays that
// many seconds of the board's boosted income, split between the characters of the scenery, so
// together they pay about one second of income per second. The turbo makes them animate, and so
// pay, faster.
#include "effects/RandomAnimation.h"
#include "engine/core/Notification.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace chipmerge {

class LevelPlayer : public RandomAnimation {
 public:
  int playerCount = 1;         // characters in this scenery
  float inv_playerCount = 1;   // 1 / playerCount, at start
  engine::Transform* powerEffectPos = nullptr;  // where its payouts float up
  bool isBackgroundCamera = false;              // that point is seen through the scenery's camera
  float toSpeed = 1;

  // Animation events.
  void AnimationFinish() override;
  void AddPower(engine::Transform* effectSpawnPos, float multyply);
  void SoundPlay(int index);
  void SetAniSpeed(float s);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FollowTurbo();
  engine::Subscription turbo_;
};

}  // namespace chipmerge
