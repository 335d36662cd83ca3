#include "effects/RandomAnimation.h"

#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace chipmerge {

// The picks use the game's own random numbers: which animation plays decides what a scenery's
// character pays, so a seeded run plays the same game.

void RandomAnimation::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  DefineMessage("AnimationFinish", [this](const engine::MessageArg&) { AnimationFinish(); });
}

void RandomAnimation::Start() {
  aniValue.clear();
  for (size_t k = 0; k < lAnimTime.size(); ++k) aniValue[static_cast<int>(k)] = lAnimTime[k];
  PickAnimation();
  started_ = true;
}

void RandomAnimation::OnEnable() {
  if (started_ && animator) animator->SetFloat(kAniParameter, static_cast<float>(curAni.first));
}

void RandomAnimation::PickAnimation() {
  if (aniValue.empty()) return;
  auto it = aniValue.begin();
  std::advance(it, engine::Random::Range(0, static_cast<int>(aniValue.size())));
  curAni = *it;
  if (animator) animator->SetFloat(kAniParameter, static_cast<float>(curAni.first));
}

void RandomAnimation::AnimationFinish() {
  if (engine::Random::Value() < kPickChance) PickAnimation();
}

}  // namespace chipmerge
