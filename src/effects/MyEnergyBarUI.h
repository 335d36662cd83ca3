#pragma once
// A filled bar with a trail: `bar` shows the value and `burn` (behind it) the change. A rise
// jumps the burn to the new value and lets the bar grow into it; a fall drops the bar at once and
// lets the burn shrink after it, so the player sees what was gained or spent. Values are clamped
// to 0..1. It can follow a field object on the interface (Emit with a target).
//
//   bar.SetImmediateF(energy / 5.f);   // no animation
//   bar.SetF(energy / 5.f);            // animated as set by isIncreaseTween / isDecreaseTween
#include "engine/core/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine {
class Camera;
class Image;
struct Template;
}  // namespace engine

namespace chipmerge {

class MyEnergyBarUI : public engine::Component {
 public:
  engine::Image* bg = nullptr;
  engine::Image* bar = nullptr;
  engine::Image* burn = nullptr;
  engine::Transform* mTrans = nullptr;
  engine::GameObject* boosterEffect = nullptr;  // shown while a boost runs
  bool isIncreaseTween = true;
  bool isDecreaseTween = true;
  float percent = 0;    // what the bar shows
  float toPercent = 0;  // where it is going
  float tweenTime = 0.2f;
  engine::Ease ease = engine::Ease::Linear;
  engine::TweenHandle bartween;
  engine::TweenHandle burnTween;
  engine::Camera* uiCamera = nullptr;
  engine::Camera* fieldCamera = nullptr;
  engine::GameObject* root = nullptr;  // hidden until the first frame it has a place
  float curValue = 0;
  bool isFollow = false;
  engine::Transform* followTarget = nullptr;
  bool isFirst = true;

  void SetImmediateF(float f);
  void SetF(float f);
  // The bar tweens from where it is to the nearer of the two; the burn holds the farther one.
  void SetValueAnFreeze(float from, float to);
  void SetBoosterEffect(bool on);

  // An instance under `parent` (none: the object tagged "UI2"), following `target` when given.
  static MyEnergyBarUI* Emit(const engine::Template& prefab, engine::Transform* target, engine::Transform* parent);

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Fill(engine::Image* image, float f);
  void Kill();
};

}  // namespace chipmerge
