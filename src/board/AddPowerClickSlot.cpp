/*
 * Runs a bonus object through one wake-up at a time. IStartPlay turns the tap target and the hint
 * on, starts the "Play" clip and suspends until the animator is idle; Click may cut in meanwhile,
 * swap the clip and pay. Both work on isPlaying, which is what makes a tap count, and SetTappable
 * keeps collider and hint in step with it. The payment travels with a flying label, or goes
 * straight to TurboTouchEffect::Deliver when no label can be made.
 */
#include "board/AddPowerClickSlot.h"

#include "board/ITurbo.h"
#include "board/TurboTouchEffect.h"
#include "core/MySpawnPool.h"
#include "effects/MyFollowTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/ContentAnimator.h"

namespace chipmerge {

using engine::Vec3;

void AddPowerClickSlot::Awake() {
  if (!collider) collider = GetComponent<engine::Collider2D>();
  if (!cAni) cAni = GetComponent<ContentAnimator>();
}

void AddPowerClickSlot::Start() {
  MakeHint();
  SetTappable(false);
}

void AddPowerClickSlot::OnDisable() {
  if (engine::GameObject* made = hint_.get()) made->SetActive(false);
}

void AddPowerClickSlot::OnDestroy() {
  if (engine::GameObject* made = hint_.get()) made->engine().Destroy(*made);
}

void AddPowerClickSlot::MakeHint() {
  MyGameAssistant* assistant = MyGameAssistant::main;
  // With no template, assistant or effect layer the cell works without a hint: hint_ stays empty
  // and its users test it first.
  if (!hint || !assistant || !assistant->effectPoolTrans) return;
  engine::GameObject& made = gameObject().engine().Instantiate(*hint, assistant->effectPoolTrans);
  if (auto* follow = made.GetComponent<MyFollowTarget>()) {
    follow->target = effectPos ? effectPos : &transform();
    follow->uiCam = assistant->uiCamera;
    follow->fieldCam = assistant->mainCamera;  // the scenery's camera sees what it sees
  }
  made.SetActive(false);
  hint_ = &made;
}

void AddPowerClickSlot::SetTappable(bool on) {
  if (collider) collider->SetEnabled(on);
  if (engine::GameObject* made = hint_.get()) made->SetActive(on);
}

engine::Routine AddPowerClickSlot::IStartPlay() {
  AudioAssistant::Shot("add slot awake");
  isPlaying = true;
  SetTappable(true);
  if (cAni) cAni->Play("Play");
  // The routine may belong to the scenery; it must not outlive this object.
  const engine::Ref<AddPowerClickSlot> self = this;
  // A tap replaces "Play" with "Click", and this test asks about no particular clip, so the wait
  // covers both. Without an animator it is false at once and the cell goes straight back to sleep.
  const auto animating = [self] { return self && self->cAni && self->cAni->IsPlaying(); };
  co_await engine::WaitWhile(animating);
  if (!self) co_return;
  SetTappable(false);
  isPlaying = false;
}

void AddPowerClickSlot::Click(engine::Vec2 point) {
  if (!isPlaying) return;
  // Cleared before the payout, so a second tap during the "Click" clip returns at the check above.
  isPlaying = false;
  if (cAni) cAni->Stop("Play");
  SetTappable(false);
  if (cAni) cAni->Play("Click");
  AudioAssistant::Shot("slot drop");
  OnCollect.Invoke();

  MySpawnPool* pool = MySpawnPool::main;
  MyGameAssistant* assistant = MyGameAssistant::main;
  const auto toInterface = [assistant](Vec3 world) { return assistant ? assistant->ConvertPosFieldToUI(world) : world; };
  if (pool && effect) {
    engine::Transform& pop = pool->GetItem(MySpawnPool::ItemType::UI, *effect);
    pop.SetPosition(toInterface((effectPos ? *effectPos : transform()).position()));
  }

  // With a tap income of 50 and the default multiplier 3 the label carries 150; with no current
  // turbo the amount is 0.
  const BigInteger amount = (ITurbo::Current() ? ITurbo::Current()->TapIncome() : BigInteger()) * multiplyAddPower;
  const Vec3 start = toInterface(Vec3(point.x, point.y, 0));
  const Vec3 end = assistant && assistant->powerLbl ? assistant->powerLbl->position() : start;
  if (pool && touchEffect) {
    SpawnPoolItem& item = pool->GetSpawnPoolItem(MySpawnPool::ItemType::UI, *touchEffect);
    if (auto* label = dynamic_cast<TurboTouchEffect*>(&item)) {
      label->SetData(false, start, end, amount, true);
      return;
    }
    // An item of the wrong type goes back to the pool, and control falls through to the direct
    // payment below.
    item.DespawnItem();
    engine::Log::Error("AddPowerClickSlot: the template '" + touchEffect->name + "' makes no TurboTouchEffect");
  }
  // Without a label to carry it, the bonus is still paid.
  TurboTouchEffect::Deliver(amount);
}

}  // namespace chipmerge
