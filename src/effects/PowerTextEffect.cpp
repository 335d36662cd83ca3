/*
 * Shows a payout text for the length of its clip and then returns itself to the pool. Enabling
 * starts Run, SetData supplies text and position, and LateUpdate adjusts the result each frame. An
 * icon moved to iconLayer is outside this effect's tree, so showing, hiding and destroying it are
 * handled separately.
 */
#include "effects/PowerTextEffect.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "ui/ContentAnimator.h"

namespace chipmerge {

void PowerTextEffect::Awake() {
  SpawnPoolItem::Awake();
  if (!cAni) cAni = GetComponent<ContentAnimator>();
  if (!lbl) lbl = GetComponentInChildren<engine::Label>(true);
  if (powerIconTrans && !powerIconGo) powerIconGo = &powerIconTrans->gameObject();
  if (powerIconTrans) {
    if (iconLayer) powerIconTrans->SetParent(iconLayer, false);
    powerIconTrans->SetLocalPosition({0, 0, 0});
    powerIconTrans->SetLocalScale({1, 1, 1});
    if (powerIconGo) powerIconGo->SetActive(false);
  }
  // Kept as a reference too, because an icon in another tree can be destroyed before this effect
  // is.
  icon_ = powerIconGo;
}

// The icon lives on the turbo layer, outside this effect's tree: it goes with the effect.
void PowerTextEffect::OnDestroy() {
  engine::GameObject* icon = icon_.get();
  // An icon still inside this tree needs no separate Destroy.
  if (icon && !icon->IsDestroyed() && !icon->transform().IsChildOf(transform())) gameObject().engine().Destroy(*icon);
}

void PowerTextEffect::OnEnable() { StartRoutine(Run()); }

void PowerTextEffect::OnDisable() {
  if (engine::GameObject* icon = icon_.get(); icon && !icon->IsDestroyed()) icon->SetActive(false);
  engine::Tweens::Kill(gameObject());
}

void PowerTextEffect::LateUpdate() {
  // The riser is corrected first; the other way round, the icon would take its anchor's height
  // from before the correction.
  KeepUnderCeiling();
  if (powerIconTrans && piFollowTrans && powerIconGo && powerIconGo->activeSelf())
    powerIconTrans->SetPosition(piFollowTrans->position());
}

// The clip sets the riser's height every frame; under a ceiling it is held at that ceiling.
void PowerTextEffect::KeepUnderCeiling() {
  auto* rise = riser ? riser->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rise) return;
  const engine::Rect text = rise->WorldRect();
  float lowest = text.y + text.h;
  for (engine::Transform* ceiling : ceilings) {
    auto* roof = ceiling ? ceiling->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!roof || !roof->gameObject().activeInHierarchy()) continue;
    const engine::Rect over = roof->WorldRect();
    // A ceiling counts only where it overlaps the text horizontally, and the lowest such edge
    // wins.
    if (over.x < text.x + text.w && text.x < over.x + over.w) lowest = std::min(lowest, over.y);
  }
  if (lowest >= text.y + text.h) return;
  engine::Vec3 at = riser->position();
  // A text at y 90 with height 20 reaches 110; under a ceiling edge at 100 the riser moves down by
  // 10.
  at.y -= text.y + text.h - lowest;
  riser->SetPosition(at);
}

void PowerTextEffect::SetData(engine::Vec3 position, const std::string& text) {
  if (powerIconGo) powerIconGo->SetActive(true);
  if (lbl) lbl->text = text;
  transform().SetPosition(position);
  // Run at once, so the new position is already held under the ceilings and the icon sits on its
  // anchor without waiting for the next update.
  LateUpdate();
}

engine::Routine PowerTextEffect::Run() {
  if (cAni && cAni->HasClip(kAwakeClip)) {
    const auto playing = cAni->PlayAndWait(kAwakeClip);
    co_await engine::WaitWhile(playing);
  }
  // Without the clip the item still stays for a frame before it goes back.
  co_await engine::NextFrame();
  DespawnItem();
}

}  // namespace chipmerge
