#pragma once
// Lets an animator idle at random: it draws one of its idle states by weight, blends the float
// "IdleState" over to it, holds it for the state's time and draws again, never the same
// non-default state twice in a row. SetHit, SetHeal and SetState(Destroy) interrupt it through
// the animator's triggers; after Destroy it stays put. MyBlockRandomAni does the same with the
// integer "IdleInt", switching at once.
//
//   auto& idle = icon.AddComponent<MyBlockRandomAni>();
//   idle.idleInfos = {{0, 3, 2.0f}, {1, 1, 0.8f}, {2, 1, 0.7f}};   // state, weight, seconds
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace chipmerge {

struct IdleStateInfo {
  int stateValue = 0;
  float weight = 1;
  float animationTime = 1;
};

class MyRandomAniBase : public engine::Component {
 public:
  enum class StateType { Idle = 0, Hit = 1, Destroy = 2, Heal = 3 };

  static constexpr const char* IdleState = "IdleState";
  static constexpr const char* HitTrigger = "hit";
  static constexpr const char* HealTrigger = "heal";
  static constexpr const char* DestroyTrigger = "destroy";
  static constexpr int DefaultIdleState = 0;
  static constexpr const char* kDestroyStateName = "destroy";
  static constexpr int kMaxRedraws = 20;

  engine::Animator* animator = nullptr;  // the one on this object when not set
  float totalIdleWeight = 0;
  std::vector<IdleStateInfo> idleInfos;
  float _transitionTime = 1;
  StateType curEvent = StateType::Idle;
  bool isDisableAnimatorOnDefaultState = false;

  // The index of the entry drawn by weight after the entry `previous` showed `previousState`:
  // redrawn while it repeats a non-default state, entry 0 after kMaxRedraws redraws.
  static size_t DrawIdle(const std::vector<IdleStateInfo>& infos, float totalWeight, size_t previous, int previousState);

  void SetState(StateType type);
  void SetHit() { SetState(StateType::Hit); }
  void SetHeal() { SetState(StateType::Heal); }
  // Ends once the animator shows its destroy state played through.
  engine::Routine ICheckDestroyAniFinish();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // How a drawn state reaches the animator, and how long it is held.
  virtual bool BlendsStates() const { return true; }
  virtual void ApplyState(int state);
  virtual float HoldSeconds(const IdleStateInfo& info) const { return info.animationTime; }

 private:
  engine::Routine RandomIdle();
  bool blending_ = false;
};

class MyBlockRandomAni : public MyRandomAniBase {
 public:
  static constexpr const char* IdleInt = "IdleInt";
  int stateValue = 0;
  int beforeState = 0;

 protected:
  bool BlendsStates() const override { return false; }
  void ApplyState(int state) override;
  float HoldSeconds(const IdleStateInfo& info) const override { return info.animationTime + 0.5f; }
};

}  // namespace chipmerge
