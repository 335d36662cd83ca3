/*
 * Drives two filled images, one for the value and one for the change, and can keep them over a
 * field object. The value setters clamp their input and stop running tweens; percent and curValue
 * are written together, while toPercent is where SetF starts from and where OnDisable settles.
 * Tween callbacks hold Refs instead of plain pointers, so a bar or image that is gone is skipped.
 */
#include "effects/MyEnergyBarUI.h"

#include <algorithm>

#include "effects/IEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"

namespace chipmerge {

namespace {
float Clamp01(float f) { return std::clamp(f, 0.f, 1.f); }
}  // namespace

void MyEnergyBarUI::Awake() {
  if (!mTrans) mTrans = &transform();
  if (root) root->SetActive(false);
}

// Jumps to the goal, so a bar disabled in the middle of a tween does not come back half way.
void MyEnergyBarUI::OnDisable() {
  Fill(bar, toPercent);
  Fill(burn, toPercent);
  percent = curValue = toPercent;
  Kill();
  isFirst = true;
}

void MyEnergyBarUI::Fill(engine::Image* image, float f) {
  if (image) image->fillAmount = f;
}

void MyEnergyBarUI::Kill() {
  bartween.Kill();
  burnTween.Kill();
}

void MyEnergyBarUI::SetImmediateF(float f) {
  f = Clamp01(f);
  Kill();
  percent = toPercent = curValue = f;
  Fill(bar, f);
  Fill(burn, f);
}

// Example: on the way from 0.2 to 0.8, a call with 0.5 first snaps both images to 0.8 and so
// counts as a fall; the bar drops to 0.5 and the burn shrinks from 0.8 to 0.5.
void MyEnergyBarUI::SetF(float f) {
  f = Clamp01(f);
  const float from = toPercent;
  // A change that comes while the last one still animates starts from where that one was going.
  Fill(bar, from);
  Fill(burn, from);
  percent = curValue = from;
  toPercent = f;
  Kill();
  // Both images already stand at this value, and the old tweens are stopped.
  if (f == from) return;
  engine::Ref<MyEnergyBarUI> self(this);
  // This outer lambda may capture by reference because it is only called before SetF returns; the
  // inner one outlives the call and so copies its Refs and numbers.
  const auto tween = [&](engine::Image* image, engine::TweenHandle& handle) {
    engine::Ref<engine::Image> target(image);
    handle = engine::Tweens::Float(from, f, tweenTime, [self, target](float v) {
               if (engine::Image* i = target.get()) i->fillAmount = v;
               if (MyEnergyBarUI* me = self.get()) me->percent = me->curValue = v;
             })
                 .SetEase(ease)
                 .SetTarget(gameObject());
  };
  if (f > from) {
    Fill(burn, f);
    if (isIncreaseTween && bar) {
      tween(bar, bartween);
    } else {
      Fill(bar, f);
      percent = curValue = f;
    }
  } else {
    Fill(bar, f);
    percent = curValue = f;
    if (isDecreaseTween && burn)
      tween(burn, burnTween);
    else
      Fill(burn, f);
  }
}

// The order of the arguments does not matter: 0.8 and 0.5 either way hold the burn at 0.8 and send
// the bar to 0.5. The bar starts from curValue, not from either argument.
void MyEnergyBarUI::SetValueAnFreeze(float from, float to) {
  from = Clamp01(from);
  to = Clamp01(to);
  Kill();
  if (from == to) {
    Fill(bar, to);
    Fill(burn, from);
    percent = curValue = to;
    return;
  }
  Fill(burn, std::max(from, to));
  const float end = std::min(from, to);
  engine::Ref<MyEnergyBarUI> self(this);
  bartween = engine::Tweens::Float(curValue, end, tweenTime, [self](float v) {
               MyEnergyBarUI* me = self.get();
               if (!me) return;
               me->curValue = me->percent = v;
               if (me->bar) me->bar->fillAmount = v;
             })
                 .SetEase(ease)
                 .SetTarget(gameObject());
}

void MyEnergyBarUI::SetBoosterEffect(bool on) {
  if (boosterEffect) boosterEffect->SetActive(on);
}

void MyEnergyBarUI::LateUpdate() {
  // Revealing the root in the same call that places the bar keeps it from showing at its unplaced
  // position.
  if (isFirst) {
    isFirst = false;
    if (root) root->SetActive(true);
  }
  if (!isFollow || !followTarget || !uiCamera || !fieldCamera) return;
  // The two cameras share screen coordinates: the field camera projects the target to the screen,
  // and the interface camera turns that point into its own world.
  engine::Vec3 point = uiCamera->ScreenToWorldPoint(fieldCamera->WorldToScreenPoint(followTarget->position()));
  point.z = 0;
  mTrans->SetPosition(point);
}

// Returns null when the template has no MyEnergyBarUI on its top object, though the instance is
// still made. Following also needs both cameras, which are not set here.
MyEnergyBarUI* MyEnergyBarUI::Emit(const engine::Template& prefab, engine::Transform* target, engine::Transform* parent) {
  engine::Engine& engine = engine::Engine::Current();
  if (!parent) {
    engine::GameObject* ui2 = engine.FindWithTag("UI2");
    parent = ui2 ? &ui2->transform() : nullptr;
  }
  engine::GameObject& made = engine.Instantiate(prefab, parent);
  ResetEffectTransform(made.transform());
  auto* bar = made.GetComponent<MyEnergyBarUI>();
  if (bar && target) {
    bar->followTarget = target;
    bar->isFollow = true;
  }
  return bar;
}

}  // namespace chipmerge
