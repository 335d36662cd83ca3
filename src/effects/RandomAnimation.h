#pragma once
// Lets an animator play its animations in random turns: at start it maps each animation's index
// to its time in `lAnimTime`, picks one and sets the float "Ani" to its index; at the end of each
// cycle (the clips' event AnimationFinish) it picks again with a chance of 0.2.
//
//   auto& random = character.AddComponent<RandomAnimation>();
//   random.lAnimTime = {2.0f, 1.0f, 1.5f};   // "Ani" 0, 1, 2
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace chipmerge {

class RandomAnimation : public engine::Component {
 public:
  static constexpr const char* kAniParameter = "Ani";
  static constexpr float kPickChance = 0.2f;

  std::vector<float> lAnimTime;
  engine::Animator* animator = nullptr;  // the one on this object when not set
  std::map<int, float> aniValue;
  std::pair<int, float> curAni{0, 0.f};  // the animation playing and its time

  // Animation event: the end of a cycle.
  virtual void AnimationFinish();

 protected:
  void Awake() override;
  void Start() override;
  // An animator rebound while it was off (an idle's reset) has forgotten the animation: tell it again.
  void OnEnable() override;
  void PickAnimation();

 private:
  bool started_ = false;
};

}  // namespace chipmerge
