#pragma once
// The one life cycle of the game's effects. An effect is given its start, target and text, then
// played: Play clears its trail, calls BeforeLauch and Launch, and a watcher asks IsComplete every
// frame. A non-pooled effect (IEffect) is then destroyed, calling OnBeforeKill first; a pooled one
// (MyIEffect) goes back to the pool it came from.
//
//   auto& text = *engine.Instantiate(kFloatingText, effectRoot).GetComponent<MyUITextEffect>();
//   text.Play();   // destroyed once IsComplete holds
#include <functional>

#include "effects/EffectCount.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleBurst;
}

namespace chipmerge {

class ContentAnimator;
class ContentSound;

class IEffect : public engine::Component {
 public:

  bool isNeedCached = true;
  engine::Transform* _mTrans = nullptr;
  ContentSound* sound = nullptr;         // found on the object at creation when not set
  ContentAnimator* animator = nullptr;   // found on the object at creation when not set
  engine::ParticleBurst* trail = nullptr;  // a particle trail, cleared at each play
  bool isStarted = false;
  std::function<void()> OnBeforeKill = [] {};

  // Once per instance.
  void Play();

  virtual bool IsComplete() = 0;
  virtual void Launch() = 0;
  virtual void BeforeLauch() = 0;

 protected:
  IEffect() { LiveEffects::Add(); }
  ~IEffect() override { LiveEffects::Remove(); }
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine KillWatcher();
};

// Both bases reset an effect's transform when it is enabled, and find its sound and clip player.
void ResetEffectTransform(engine::Transform& t);

}  // namespace chipmerge
