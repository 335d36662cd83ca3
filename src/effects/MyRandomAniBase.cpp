/*
 * Drives an animator's idle states with a routine that draws an entry by weight, blends or
 * switches to it, holds it and repeats. Awake sums the weights the draw relies on, enabling starts
 * the routine, and disabling stops it and rebinds the animator. SetState and the routine share
 * curEvent: Destroy ends the loop after the current hold and makes SetState ignore further
 * requests until the component is disabled.
 */
#include "effects/MyRandomAniBase.h"

#include "effects/EffectRandom.h"
#include "engine/animation/Animator.h"
#include "engine/core/Tween.h"

namespace chipmerge {

void MyRandomAniBase::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  totalIdleWeight = 0;
  for (const IdleStateInfo& info : idleInfos) totalIdleWeight += info.weight;
}

void MyRandomAniBase::OnEnable() {
  if (!idleInfos.empty()) StartRoutine(RandomIdle());
}

void MyRandomAniBase::OnDisable() {
  StopAllRoutines();
  // The blend runs as a tween apart from the routine, so stopping the routines alone would leave
  // it writing to the animator.
  engine::Tweens::Kill(gameObject());
  curEvent = StateType::Idle;
  if (animator && animator->controller()) animator->Rebind();
}

size_t MyRandomAniBase::DrawIdle(const std::vector<IdleStateInfo>& infos, float totalWeight, size_t previous,
                                 int previousState) {
  size_t drawn = previous;  // a draw that lands on no entry keeps the previous one
  for (int tries = 0;; ++tries) {
    // A list whose only entry is a non-default state would be redrawn forever; after 21 repeating
    // draws entry 0 is returned, even if it repeats too.
    if (tries > kMaxRedraws) return 0;
    float r = static_cast<float>(EffectRandom().Uniform01()) * totalWeight;
    for (size_t i = 0; i < infos.size(); ++i) {
      // With weights 3, 1 and 1 the total is 5: r = 3.5 leaves 0.5 after entry 0 and -0.5 after
      // entry 1, so entry 1 is drawn.
      r -= infos[i].weight;
      if (r <= 0) {
        drawn = i;
        break;
      }
    }
    const int state = infos[drawn].stateValue;
    if (state != previousState || state == DefaultIdleState) return drawn;
  }
}

void MyRandomAniBase::ApplyState(int state) {
  if (animator) animator->SetFloat(IdleState, static_cast<float>(state));
}

void MyBlockRandomAni::ApplyState(int state) {
  beforeState = stateValue;
  stateValue = state;
  if (animator) animator->SetInteger(IdleInt, state);
}

engine::Routine MyRandomAniBase::RandomIdle() {
  curEvent = StateType::Idle;
  co_await engine::NextFrame{};
  size_t current = 0;
  int previousState = DefaultIdleState;
  ApplyState(DefaultIdleState);
  while (curEvent != StateType::Destroy) {
    // Without an animator or controller the loop waits frame by frame instead of ending, so one
    // supplied later is picked up.
    if (!animator || !animator->controller()) {
      co_await engine::NextFrame{};
      continue;
    }
    current = DrawIdle(idleInfos, totalIdleWeight, current, previousState);
    const int state = idleInfos[current].stateValue;
    // A repeated default state has nothing to blend and goes straight to its hold.
    if (state != previousState && BlendsStates() && _transitionTime > 0) {
      blending_ = true;
      engine::Animator* target = animator;
      engine::Tweens::Float(static_cast<float>(previousState), static_cast<float>(state), _transitionTime,
                            [target](float v) { target->SetFloat(IdleState, v); })
          .OnComplete([this] { blending_ = false; })
          .SetTarget(gameObject());
      const auto blending = [this] { return blending_; };
      co_await engine::WaitWhile(blending);
    }
    ApplyState(state);
    if (isDisableAnimatorOnDefaultState) {
      if (state == DefaultIdleState) {
        co_await engine::EndOfFrame{};
        animator->SetEnabled(false);
      } else if (!animator->enabled()) {
        animator->SetEnabled(true);
      }
    }
    previousState = state;
    // The block variant adds half a second here, so an entry of 0.8 is held for 1.3 seconds.
    co_await engine::WaitForSeconds(HoldSeconds(idleInfos[current]));
  }
}

void MyRandomAniBase::SetState(StateType type) {
  if (curEvent == StateType::Destroy) return;
  switch (type) {
    case StateType::Idle:
      // Coming back from Hit or Heal restarts the routine, whose first step sets curEvent to Idle
      // again; a request while already idle leaves the running routine alone.
      if (curEvent != StateType::Idle) {
        StopAllRoutines();
        if (!idleInfos.empty()) StartRoutine(RandomIdle());
      }
      return;
    case StateType::Hit:
      // Hit and Heal do not stop the idle loop, which tests only for Destroy.
      curEvent = type;
      if (animator) animator->SetTrigger(HitTrigger);
      return;
    case StateType::Destroy:
      curEvent = type;
      if (animator) animator->SetTrigger(DestroyTrigger);
      return;
    case StateType::Heal:
      curEvent = type;
      if (animator) animator->SetTrigger(HealTrigger);
      return;
  }
}

engine::Routine MyRandomAniBase::ICheckDestroyAniFinish() {
  const auto finished = [this] {
    // A missing animator counts as finished, so whoever awaits this is not held forever.
    if (!animator) return true;
    const engine::AnimatorStateInfo state = animator->GetCurrentState();
    return state.IsName(kDestroyStateName) && state.normalizedTime >= 1;
  };
  co_await engine::WaitUntil(finished);
}

}  // namespace chipmerge
