/*
 * Launches a label on a tween, keeps an icon beside it and credits an amount on arrival. SetData
 * fixes the amount and starts the move, Arrive pays and times the shake, and Return hands the
 * object to its pool or destroys it. While flying_ is set, from launch until Return or a disable,
 * LateUpdate moves the icon.
 */
#include "board/TurboTouchEffect.h"

#include "board/CurPowerDisplayer.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/render/Label.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

using engine::Vec3;

namespace {

constexpr float kShakeStrength = 0.45f;
constexpr int kShakeVibrato = 60;  // direction changes per second: about nine in the shake

}  // namespace

void TurboTouchEffect::Awake() {
  SpawnPoolItem::Awake();
  if (!lbl) lbl = GetComponentInChildren<engine::Label>(true);
  // The scene may set either icon reference; the other is derived here, because later code tests
  // one of the pair and uses both.
  if (!powerIconGo && powerIconTrans) powerIconGo = &powerIconTrans->gameObject();
  if (!powerIconTrans && powerIconGo) powerIconTrans = &powerIconGo->transform();
  icon_ = powerIconGo;
  // The icon draws on the turbo layer, above the pages the label flies over.
  if (powerIconTrans)
    if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->turboEffectImageRoot)
      powerIconTrans->SetParent(assistant->turboEffectImageRoot, true);
}

void TurboTouchEffect::OnDisable() {
  flying_ = false;
  engine::Tweens::Kill(gameObject());
  if (engine::GameObject* icon = icon_.get(); icon && !icon->IsDestroyed()) {
    // The icon may sit outside this object's tree, so disabling the label would not hide it; its
    // tweens and its active state are handled separately.
    engine::Tweens::Kill(*icon);
    icon->SetActive(false);
  }
}

// The icon left the label's tree at creation: it goes with the label.
void TurboTouchEffect::OnDestroy() {
  engine::GameObject* icon = icon_.get();
  // An icon still below this transform is destroyed along with it, so only a detached one needs
  // its own Destroy.
  if (icon && !icon->IsDestroyed() && !icon->transform().IsChildOf(transform())) gameObject().engine().Destroy(*icon);
}

void TurboTouchEffect::LateUpdate() {
  if (flying_) FollowLabel();
}

void TurboTouchEffect::FollowLabel() {
  if (powerIconTrans && piFollowTrans) powerIconTrans->SetPosition(piFollowTrans->position());
}

void TurboTouchEffect::SetData(bool isTurboMade, Vec3 start, Vec3 end, const BigInteger& amount, bool sound) {
  engine::Tweens::Kill(gameObject());
  if (powerIconGo) {
    engine::Tweens::Kill(*powerIconGo);
    // A shake cut short can leave the reused icon at an odd scale, so each launch starts again
    // from one.
    powerIconTrans->SetLocalScale(Vec3::One());
    powerIconGo->SetActive(true);
  }

  if (isTurboMade) {
    // Multiplying first keeps the half that integer division would lose: 7 gives 105 / 10 = 10,
    // the fraction dropped.
    power = amount * 15 / 10;
    if (lbl) {
      lbl->text = Phrase("Text/TurboBoosted", BInterger::FormattedValue(amount, 0));
      lbl->color = turboColor;
    }
  } else {
    power = amount;
    if (lbl) {
      lbl->text = BInterger::FormattedValue(amount, 0);
      lbl->color = normalColor;
    }
  }
  sound_ = sound;

  transform().SetPosition(start);
  flying_ = true;
  // Places the icon at the start point at once instead of leaving it at its last position until
  // LateUpdate.
  FollowLabel();
  engine::Tweens::Move(transform(), end, tweenTime).SetEase(ease).OnComplete([this] { Arrive(); });
}

void TurboTouchEffect::Deliver(const BigInteger& amount) {
  if (!CurrentUser::main) return;
  const Ledger::Account account("turbo and bonus taps");
  CurrentUser::main->power(CurrentUser::main->power() + amount);
  if (CurPowerDisplayer* display = CurPowerDisplayer::main) display->SetText(true, CurrentUser::main->power());
}

void TurboTouchEffect::Arrive() {
  Deliver(power);
  const auto done = [this] {
    if (sound_) AudioAssistant::Shot("coin");
    // The delay is tied to this object, the same target that SetData and OnDisable pass to Kill.
    engine::Tweens::Delay(kReturnDelay, [this] { Return(); }).SetTarget(gameObject());
  };
  if (powerIconTrans && powerIconGo->activeInHierarchy()) {
    engine::Tweens::ShakeScale(*powerIconTrans, kShakeTime, Vec3(kShakeStrength, kShakeStrength, 0), kShakeVibrato)
        .OnComplete(done);
  } else {
    // Without a visible icon a plain delay takes the place of the shake, so the return still comes
    // 0.15 + 0.05 = 0.2 seconds after arrival.
    engine::Tweens::Delay(kShakeTime, done).SetTarget(gameObject());
  }
}

void TurboTouchEffect::Return() {
  flying_ = false;
  if (isSpawned && MySpawnPool::main)
    DespawnItem();
  else
    gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge
