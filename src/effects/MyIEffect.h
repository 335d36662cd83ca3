#pragma once
// The pooled twin of IEffect: taken from the object pool, played, and back in the pool once it
// reports itself complete (or at once on Kill), with its routines stopped. An instance made
// without the pool is destroyed instead, so nothing is left behind either way.
//
//   auto& burst = *MySpawnPool::main->GetItem(MySpawnPool::ItemType::Other, kMergeBurst)
//                      .gameObject().GetComponent<MyParticleEffect>();
//   burst.transform().SetPosition(slot);
//   burst.Play();
#include "core/MySpawnPool.h"
#include "effects/EffectCount.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleBurst;
}

namespace chipmerge {

class ContentAnimator;
class ContentSound;

class MyIEffect : public MySpawnPoolEffect {
 public:
  ContentSound* sound = nullptr;         // found on the object at creation when not set
  ContentAnimator* animator = nullptr;   // found on the object at creation when not set
  engine::ParticleBurst* trail = nullptr;        // cleared at each play
  engine::ParticleBurst* trailEffect = nullptr;  // a second trail system, cleared likewise

  void Play();
  void Kill() override;
  // Played and not yet returned.
  bool isPlaying() const { return playing_; }

  virtual bool IsComplete() = 0;
  virtual void Launch() = 0;
  virtual void BeforeLauch() = 0;

 protected:
  MyIEffect() { LiveEffects::Add(); }
  ~MyIEffect() override { LiveEffects::Remove(); }
  void Awake() override;
  void OnEnable() override;
  // Ends the effect's tweens (those set on its object), so none outlives a return.
  void OnDisable() override;

 private:
  engine::Routine KillWatcher();
  void Return();
  bool playing_ = false;
};

}  // namespace chipmerge
