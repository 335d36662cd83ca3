#pragma once
// An effect that plays one clip and completes: it plays `clipName`, waits while the clip plays,
// calls onReach, waits `aniAfterDelay` and reports itself complete. AnimationEffect is made from
// a template and destroyed; AnimationEffectPool is its pooled twin (rewinding the clip each play,
// forgetting onReach when it goes back).
#include <functional>
#include <string>

#include "effects/IEffect.h"
#include "effects/MyIEffect.h"

namespace chipmerge {

// The routine both run; `isComplete` is set at its end.
engine::Routine PlayClipEffect(ContentAnimator* animator, std::string clip, bool rewind, std::function<void()>& onReach,
                               float afterDelay, bool& isComplete);

// What both are, on either base.
template <class Base, bool kRewind>
class ClipEffect : public Base {
 public:
  std::string clipName = "Effect";
  std::function<void()> onReach = [] {};
  bool isComplete = false;
  float aniAfterDelay = 0;

  bool IsComplete() override { return isComplete; }
  void Launch() override {
    isComplete = false;
    this->StartRoutine(PlayClipEffect(this->animator, clipName, kRewind, onReach, aniAfterDelay, isComplete));
  }
  void BeforeLauch() override {}
};

class AnimationEffect : public ClipEffect<IEffect, false> {};

class AnimationEffectPool : public ClipEffect<MyIEffect, true> {
 protected:
  void OnDisable() override;
};

}  // namespace chipmerge
