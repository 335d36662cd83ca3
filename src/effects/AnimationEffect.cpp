/*
 * Plays a clip in a routine that reports through references into the effect that started it, so
 * the routine must not outlive that effect.
 */
#include "effects/AnimationEffect.h"

#include <utility>

#include "ui/ContentAnimator.h"

namespace chipmerge {

engine::Routine PlayClipEffect(ContentAnimator* animator, std::string clip, bool rewind, std::function<void()>& onReach,
                               float afterDelay, bool& isComplete) {
  std::function<bool()> playing = [] { return false; };
  if (animator && rewind) {
    animator->RewindAndPlay(clip);
    playing = [animator, clip] { return animator->IsPlaying(clip); };
  } else if (animator) {
    playing = animator->PlayAndWait(clip);
  }
  // This wait runs without an animator too: playing then answers false, so onReach comes about 0.1
  // s after launch.
  co_await engine::WaitForSeconds(0.1);
  co_await engine::WaitWhile(playing);
  // The callback is swapped out before it runs, so it is called once, and a new onReach it sets
  // itself is not overwritten.
  if (std::function<void()> reached = std::exchange(onReach, [] {})) reached();
  if (afterDelay > 0) co_await engine::WaitForSeconds(afterDelay);
  isComplete = true;
}

void AnimationEffectPool::OnDisable() {
  MyIEffect::OnDisable();
  onReach = [] {};
  isComplete = false;
}

}  // namespace chipmerge
