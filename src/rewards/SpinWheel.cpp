/*
 * Builds the wheel's slots from the assistant's prizes and runs a spin from payment to prize.
 * SpinForAds and SpinForDiamonds check that a spin can start, take its cost and call Spin, which
 * draws the prize and starts SpinRoutine to turn the wheel onto it. The flag spinnig is shared by
 * them all: while it is set, new spins are refused and a drawn prize is still owed. SpinRoutine
 * pays that prize at the end, or OnDisable does when the page goes away first.
 */
#include "rewards/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "rewards/SpinWhellItem.h"
#include "rewards/TimeGage.h"
#include "services/MyAdvertising.h"
#include "services/TamselAnalytics.h"
#include "shell/MyGameAssistant.h"
#include "ui/ContentSound.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {

double Now() { return engine::Engine::Current().time().unscaledTime; }
float Dt() { return engine::Engine::Current().time().unscaledDeltaTime; }

// Returns the target itself once it is within one step, so a loop that compares for equality, as
// the slowing down in SpinRoutine does, comes to an end.
float MoveTowards(float value, float target, float step) {
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

// Without a profile each count reads as 0, so a token spin is refused before CurrentUser::main is
// dereferenced.
int Count(ItemID item) { return CurrentUser::main ? CurrentUser::main->GetCount(item) : 0; }

}  // namespace

void SpinWheel::Awake() {
  SpinWheelAssistant* assistant = SpinWheelAssistant::main;
  if (!assistant || !spinItem || !wheel) return;
  for (size_t i = 0; i < assistant->rewards.size(); ++i) {
    Reward& prize = assistant->rewards[i];
    engine::GameObject& slot = engine::Engine::Current().Instantiate(*spinItem, wheel);
    slot.transform().SetLocalPosition({});
    slot.transform().SetLocalRotation(0);
    slot.transform().SetLocalScale(engine::Vec3::One());
    slot.SetName("Item#" + std::to_string(i));
    // Written through the reference into the assistant's own list, so a prize drawn later carries
    // the slot it was given here.
    prize.index = static_cast<int>(i);
    auto* item = slot.GetComponent<SpinWhellItem>();
    if (!item) continue;
    item->index = prize.index;
    item->SetInfo(prize);
    items[prize.index] = item;
  }
}

void SpinWheel::OnEnable() {
  if (wheel) wheel->SetLocalRotation(engine::Random::Range(0.f, 360.f));
  // The slots' texts in the language of now (booster time is a phrase).
  for (auto& [index, item] : items)
    if (item && item->hasReward) item->SetInfo(item->reward);
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  if (adsSpinBtn) Listen(adsSpinBtn->onClick, [this] { SpinForAds(); });
  if (diamondSpinBtn) Listen(diamondSpinBtn->onClick, [this] { SpinForDiamonds(); });
  Refresh();
}

void SpinWheel::OnDisable() {
  // A spin cut short (the game closing under it) still pays what was paid for.
  if (spinnig && prize_) {
    // Stopped before paying, so the routine cannot go on and pay the same prize again.
    spin_.Stop();
    if (SpinWheelAssistant::main) SpinWheelAssistant::main->PayReward(*prize_);
    spinnig = false;
    UIAssistant::ProtectPreviousPage = false;
  }
}

void SpinWheel::Refresh() {
  const int tokens = Count(ItemID::Spin);
  const int cost = SpinWheelAssistant::main ? SpinWheelAssistant::main->diamondSpinCost : 0;
  if (diamondSpinBtn) diamondSpinBtn->interactable = Count(ItemID::Diamond) >= cost;
  if (adsSpinBtn) adsSpinBtn->interactable = tokens > 0;
  if (costLbl) costLbl->text = std::to_string(cost);
  // The gauge shows the share of a full refill: 3 tokens of 5 give 0.6. The check above keeps the
  // division from a zero count.
  if (tokenGage && SpinWheelAssistant::main && SpinWheelAssistant::main->rewardSpinCount > 0)
    tokenGage->SetValue(static_cast<float>(tokens) / static_cast<float>(SpinWheelAssistant::main->rewardSpinCount));
}

float SpinWheel::Angle() const {
  if (!wheel) return 0;
  // fmod keeps the sign, and the wheel turns towards negative angles: -450 becomes -90, then 270.
  const float a = std::fmod(wheel->localRotation(), 360.f);
  return a < 0 ? a + 360 : a;
}

float SpinWheel::LandingAngle(int index, float u) {
  // Slot 2 with u = 0 and 45-degree sectors gives 360 - 90 - 1080 = -810, the same position as
  // 270. At its ends of -0.5 and 0.5, u moves the stop by 22.5 degrees, to the edges of the
  // sector.
  return 360.f - SpinWhellItem::kSectorDegrees * static_cast<float>(index) - static_cast<float>(kTurnsOn) +
         u * SpinWhellItem::kSectorDegrees;
}

void SpinWheel::SpinForAds() {
  SpinWheelAssistant* assistant = SpinWheelAssistant::main;
  if (spinnig || !assistant || !assistant->CanSpin() || Count(ItemID::Spin) < 1 || !MyAdvertising::main) return;
  if (MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  MyAdvertising::main->ShowRewardedAds([ref = engine::Ref<SpinWheel>(this)](bool watched) {
    // Everything is checked again because tokens, clock and wheel may have changed while the
    // advertisement ran. The token is taken only now, so an unwatched advertisement costs nothing.
    if (!watched || !ref || ref->spinnig || Count(ItemID::Spin) < 1) return;
    if (!SpinWheelAssistant::main || !SpinWheelAssistant::main->CanSpin()) return;
    CurrentUser::main->SetCount(ItemID::Spin, Count(ItemID::Spin) - 1);
    ref->Spin();
  });
}

void SpinWheel::SpinForDiamonds() {
  SpinWheelAssistant* assistant = SpinWheelAssistant::main;
  // CanSpin is asked before the diamonds are taken, since EmitReward would refuse for the same
  // reasons once they were gone.
  if (spinnig || !assistant || !assistant->CanSpin() || Count(ItemID::Diamond) < assistant->diamondSpinCost) return;
  const Ledger::Account account("wheel spins");
  CurrentUser::main->SetCount(ItemID::Diamond, Count(ItemID::Diamond) - assistant->diamondSpinCost);
  ItemCounter::RefreshAll();
  Spin();
}

void SpinWheel::Spin() {
  if (spinnig || !SpinWheelAssistant::main) return;
  UIAssistant::ProtectPreviousPage = true;
  spinnig = true;
  TamselAnalytics::Event("Spin Wheel Pressed", {"Success:True"});
  if (sound) sound->Play("ButtonSuccess");
  ItemCounter::RefreshAll();
  // Kept in a member so that OnDisable can still pay it; the routine works on its own copy.
  prize_ = SpinWheelAssistant::main->EmitReward();
  if (!prize_) {  // nothing to draw: the press is void
    spinnig = false;
    UIAssistant::ProtectPreviousPage = false;
    return;
  }
  spin_ = StartHeldRoutine(SpinRoutine(*prize_));
}

void SpinWheel::Turn(float degrees) {
  if (wheel) wheel->SetLocalRotation(wheel->localRotation() + degrees);
}

void SpinWheel::Tick(float v) {
  if (v <= 0) return;
  // The pause shrinks as the speed grows: 20 / 500 = 0.04 s at full speed, 20 / 50 = 0.4 s at 50
  // degrees a second. Called once a frame, it plays at most one tick per frame.
  if (Now() - lastTime > soundRate / v) {
    if (sound) sound->Play("Tick");
    lastTime = Now();
  }
}

engine::Routine SpinWheel::SpinRoutine(Reward prize) {
  float v = 0;
  while (v < spinningMaxVelocity) {
    const float dt = Dt();
    // The step of 500 * dt brings the wheel from rest to full speed in about one second.
    v = MoveTowards(v, spinningMaxVelocity, spinningMaxVelocity * dt);
    Turn(-v * dt);
    Tick(v);
    co_await engine::NextFrame();
  }
  for (double until = Now() + kCruiseSeconds; Now() < until;) {
    Turn(-v * Dt());
    Tick(v);
    co_await engine::NextFrame();
  }
  // With eight slots the target lies between -1057.5 and -697.5 while Angle() gives 0 to 360, so
  // the wheel keeps its direction and has well over a full turn left to slow down in.
  const float target = LandingAngle(prize.index, engine::Random::Range(-0.5f, 0.5f));
  float current = Angle();
  while (current != target) {
    const float dt = Dt();
    // The speed is capped at the distance left plus 1, so braking starts about 499 degrees before
    // the target: at 100 degrees left the cap is 101 degrees a second. The added 1 keeps the wheel
    // creeping at the end, where it would otherwise only draw ever nearer. The change allowed per
    // frame, (v + 5) * dt, is slightly more than the cap falls in that time, so the speed can
    // follow it down.
    v = MoveTowards(v, std::min(spinningMaxVelocity, std::fabs(current - target) + 1), (v + 5) * dt);
    current = MoveTowards(current, target, v * dt);
    if (wheel) wheel->SetLocalRotation(current);
    Tick(v);
    co_await engine::NextFrame();
  }

  auto it = items.find(prize.index);
  // A slot whose object had no SpinWhellItem is not in the map; its prize skips this effect and is
  // paid all the same.
  if (it != items.end() && it->second)
    it->second->Rewarded(MyGameAssistant::main ? MyGameAssistant::main->bottomDeep : nullptr);
  spinnig = false;  // paid here, and never again by OnDisable
  if (SpinWheelAssistant::main) SpinWheelAssistant::main->PayReward(prize);
  ItemCounter::RefreshAll();
  UIAssistant::ProtectPreviousPage = false;
}

}  // namespace chipmerge
