/*
 * Turns taps into payments, a gauge and a rate, and lets the gauge run down in a routine. OnTouch
 * pays first and then, outside made state, raises the gauge and restarts the fall of the rate;
 * Decay lowers the gauge and ends the activity. Every change of the rate goes through
 * BoosterRate's assignment, which recomputes the powers before it tells the listeners. The item
 * index picks the current and next item through SetItems, which has to run after each change of
 * the index.
 */
#include "boosters/TurboManager.h"

#include <algorithm>
#include <charconv>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "board/TurboTouchEffect.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "shell/MyGameAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

// The count changes in memory even without a user; then nothing is written to the profile.
TurboManager::TouchCount& TurboManager::TouchCount::operator=(int value) {
  value_ = value;
  if (CurrentUser::main) CurrentUser::main->SetIntValue(owner_.TouchCountSaveKey, value);
  return *this;
}

// The order matters: Refresh reads the new value_, and listeners of OnChangeTurbo then find tPower
// already up to date. Refresh must not assign the rate itself, or the two would call each other
// without end.
TurboManager::BoosterRate& TurboManager::BoosterRate::operator=(float value) {
  value_ = value;
  owner_.Refresh();
  OnChangeTurbo.Invoke();
  return *this;
}

// IsTurbo is static, so a new manager would otherwise start with the value the last one left.
void TurboManager::Awake() {
  // Nothing of the turbo's activity outlives a run.
  IsTurbo = false;
}

void TurboManager::Start() {
  if (CurrentUser* user = CurrentUser::main.get()) {
    try {
      // Sets value_ directly, since the assignment operator would write the number just read back
      // to the profile.
      touchCount.value_ = user->GetIntValue(TouchCountSaveKey);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("TurboManager: the tap count is unreadable and starts at 0: ") + e.what());
      touchCount = 0;
    }
    // The item index: "0" at the first start; a damaged or out-of-table one is logged and reset.
    const std::string stored = user->GetText(turboItemIndexSaveKey);
    int index = -1;
    const char* end = stored.data() + stored.size();
    const auto [at, fault] = std::from_chars(stored.data(), end, index);
    // Both tests are needed: from_chars reads "7x" as 7 without a fault and merely stops before
    // the end.
    const bool whole = fault == std::errc() && at == end;
    // With no items, max(1, 0) below still accepts index 0, so a stored "0" is not reported as
    // damaged.
    const int items = static_cast<int>(lTurboItems.size());
    if (stored.empty()) {
      user->SetText(turboItemIndexSaveKey, "0");
    } else if (!whole || index < 0 || index >= std::max(1, items)) {
      engine::Log::Error("TurboManager: the turbo item index '" + stored + "' is not an item; it starts at 0");
      user->SetText(turboItemIndexSaveKey, "0");
    } else {
      turboItemIndex = index;
    }
  }
  if (lTurboItems.empty()) engine::Log::Warning("TurboManager: the scene gives the turbo no items; taps only pay");
  // Has to follow the loading of the index, from which both item pointers are chosen.
  SetItems();
  // Remembered before a made turbo recolours the bar; EndTurbo puts it back.
  if (gageBar) gageNormalColor = gageBar->color;
  invMaxValue = makeTurboCount > 0 ? 1.f / static_cast<float>(makeTurboCount) : 1.f;
  StartRoutine(Decay());
  counterRefresh_ = engine::Subscription(ItemCounter::refresh, [this] { Refresh(); });
  totalPowerChange_ = engine::Subscription(ChipManager::OnChangeTotalPower, [this] { Refresh(); });
  SetGauge();
  Refresh();
}

// The tween's callbacks hold this, so they must not run once the manager is gone.
void TurboManager::OnDestroy() { pickTween.Kill(); }

// The pointers point into lTurboItems, so a change to that vector calls for another SetItems. At
// the last item next is null: with three items and index 2, 3 is out of range.
void TurboManager::SetItems() {
  const size_t n = lTurboItems.size();
  const size_t i = static_cast<size_t>(std::max(0, turboItemIndex));
  curTurboItem = i < n ? &lTurboItems[i] : nullptr;
  nextTurboItem = i + 1 < n ? &lTurboItems[i + 1] : nullptr;
}

void TurboManager::Refresh() {
  const ChipManager* board = ChipManager::main;
  if (!board) {
    touchPower = BigInteger();
    tPower = BigInteger();
  } else {
    touchPower = ChipManager::Boosted(board->totalPower, board->totalPowerRate);
    // One factor for the money rates and the turbo's, truncated to thousandths as the income is.
    const float factor = (1.0f + board->totalPowerRate) * 1000.0f * (1.0f + boosterRate.get());
    // Multiplying before dividing keeps the fraction. A money rate of 0.25 and a turbo rate of 0.5
    // give 1875, so a total power of 10 becomes 18750 / 1000 = 18.
    tPower = board->totalPower * BigInteger(static_cast<long long>(factor)) / 1000;
  }
}

void TurboManager::SetGauge() {
  if (turboGage) turboGage->SetValueWithoutNotify(curTouch * invMaxValue);
}

void TurboManager::OnTouch(engine::Vec2 point) {
  touchCount = touchCount.get() + 1;
  BigInteger tap = touchPower / 10;
  // Integer division makes a power below 10 worth 0; such a tap pays 1.
  if (tap == BigInteger(0)) tap = BigInteger(1);

  MyGameAssistant* assistant = MyGameAssistant::main;
  const engine::Vec3 start = assistant ? assistant->ConvertPosFieldToUI({point.x, point.y, 0}) : engine::Vec3(point.x, point.y, 0);
  engine::Transform* target = tEffectTarget ? tEffectTarget : (assistant ? assistant->powerLbl : nullptr);
  const engine::Vec3 end = target ? target->position() : start;
  bool delivered = false;
  if (MySpawnPool* pool = MySpawnPool::main; pool && touchEffect) {
    SpawnPoolItem& item = pool->GetSpawnPoolItem(MySpawnPool::ItemType::UI, *touchEffect);
    if (auto* label = dynamic_cast<TurboTouchEffect*>(&item)) {
      // The label gets the plain tap and the made flag. The direct payment below applies the half
      // extra itself: 12 * 15 / 10 = 18.
      label->SetData(isTurboMade, start, end, tap, false);
      delivered = true;
    } else {
      item.DespawnItem();
      engine::Log::Error("TurboManager: the template '" + touchEffect->name + "' makes no TurboTouchEffect");
    }
  }
  // Without a label to carry it, the tap is still paid.
  if (!delivered) TurboTouchEffect::Deliver(isTurboMade ? tap * 15 / 10 : tap);

  // Taps in made state pay but leave gauge and rate alone, so they cannot prolong it. The tap that
  // completes the gauge is paid at the normal amount, as the flag is set further down.
  if (isTurboMade) return;
  if (effectAni) effectAni->Play(effectClip);
  curTouch += 1;

  // The previous fall has to stop first, or it would go on overwriting the rate this tap sets.
  pickTween.Kill();
  boosterRate = PickRate;
  const float itemRate = curTurboItem ? curTurboItem->boostRate : 0.f;
  pickTween = engine::Tweens::Float(PickRate, itemRate, pickTime, [this](float rate) { boosterRate = rate; })
                  .SetTarget(*this)
                  .OnComplete([this, itemRate] { boosterRate = IsTurbo || isTurboMade ? itemRate : 0.f; });
  IsTurbo = true;
  SetGauge();
  if (curTouch >= static_cast<float>(makeTurboCount)) {
    isTurboMade = true;
    if (gageBar) gageBar->color = turboGageColor;
  }
}

// Stopping the fall keeps a late tween step from raising the rate again after it was set to 0.
void TurboManager::EndTurbo() {
  boosterRate = 0;
  curTouch = 0;
  isTurboMade = false;
  IsTurbo = false;
  if (gageBar) gageBar->color = gageNormalColor;
  pickTween.Kill();
}

engine::Routine TurboManager::Decay() {
  const auto started = [] { return ChipManager::main && ChipManager::main->isStarted; };
  // Whatever taps put into the gauge before the board started is cleared after this wait.
  co_await engine::WaitUntil(started);
  curTouch = 0;
  boosterRate = 0;
  SetGauge();
  const float madeLoss = static_cast<float>(makeTurboCount) / turboTime;  // the gauge empties in turboTime
  for (;;) {
    if (isTurboMade) {
      co_await engine::WaitForSeconds(kMadeStepSeconds);
      curTouch -= madeLoss;
      if (curTouch <= 0) EndTurbo();
    } else {
      co_await engine::WaitForSeconds(kNormalStepSeconds);
      // Clamping gives an exact 0 for the comparison below. A lone tap goes 1, 0.7, 0.4, 0.1, 0,
      // so its rate is cut off after about 0.4 s, before the 0.6 s fall is over.
      curTouch = std::max(0.f, curTouch - decTouchCount);
      if (IsTurbo && curTouch == 0) {
        pickTween.Kill();
        boosterRate = 0;
        IsTurbo = false;
      }
    }
    SetGauge();
  }
}

// A refusal changes nothing. A fall already running keeps the item rate it captured; the new
// item's rate counts from the next tap outside made state.
bool TurboManager::TurboItemLevelUp() {
  CurrentUser* user = CurrentUser::main.get();
  if (!user || IsMaxTurbo() || !nextTurboItem) return false;
  if (user->GetCount(ItemID::Diamond) < nextTurboItem->priceDiamondCount) return false;
  const Ledger::Account account("turbo items");
  // The price must be read before SetItems, which moves nextTurboItem on to the following item.
  user->SetCount(ItemID::Diamond, user->GetCount(ItemID::Diamond) - nextTurboItem->priceDiamondCount);
  ++turboItemIndex;
  SetItems();
  user->SetText(turboItemIndexSaveKey, std::to_string(turboItemIndex));
  // Saved once, after both the diamonds and the index are set, so the two go into the same save.
  user->Save();
  ItemCounter::RefreshAll();
  return true;
}

}  // namespace chipmerge
