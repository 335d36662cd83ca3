/*
 * Runs two timed boosters through one shared path. Speed and Money pack the fields of one booster
 * into a Booster, and Start uses it to set the end, add an up point, switch the rate on and save.
 * The end task later calls back to switch the rate off. Awake restores the up points and stored
 * ends before it sets the states, because the rates, the counters and the notice follow from them.
 * Levels are not stored but recomputed from the up points at each change.
 */
#include "boosters/AdsBooster.h"

#include <algorithm>

#include "board/BoosterRates.h"
#include "board/DropPace.h"
#include "board/ItemCounter.h"
#include "boosters/BoosterAnounce.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"

namespace chipmerge {

using engine::TimeSpan;

// The end is counted from now, so starting a booster that already runs replaces its end and does
// not add to it. The base method caps the result at the longest run.
void StationBusterTask::SetNextTime(TimeSpan span) { BoosterEndTask::SetNextTime(TrueTime::Now() + span); }

std::string StationBusterTask::GetTimer() const {
  const std::optional<TimeSpan> left = Remaining();
  return left ? BoosterTimerText(*left, /*withDays=*/false) : "Ready";
}

// What the two boosters do alike, over the fields of one of them.
struct AdsBooster::Booster {
  StationBusterTask& task;
  int seconds;     // the run at the level before this use
  bool canGrow;    // below the top level, a use adds an up point
  std::function<void()> addUpPoint;
  std::function<void(bool)> setState;
  const std::function<void()>& countUse;
  const char* announceKey;
  int announcePercent;
};

// The length and the room to grow are read here, before Start adds the point, so a use that
// reaches a new level lengthens the next run and not this one.
AdsBooster::Booster AdsBooster::Speed() {
  return {*speedBusterTask, GetSpeedBusterSecond(), speedBusterLevel_ < MaxLevel(),
          [this] { speedBusterUpPoint(speedBusterUpPoint_ + 1); }, [this](bool running) { SetSpeedState(running); },
          onSpeedBoosterUsed, "boostanounce/speed", kSpeedAnnouncePercent};
}

AdsBooster::Booster AdsBooster::Money() {
  return {*moneyBusterTask, GetMoneyusterSecond(), moneyBusterLevel_ < MaxLevel(),
          [this] { moneyBusterUpPoint(moneyBusterUpPoint_ + 1); }, [this](bool running) { SetMoneyState(running); },
          onMoneyBoosterUsed, "boostanounce/money", static_cast<int>(kRate * 100)};
}

int AdsBooster::LoadUpPoint(const std::string& key) {
  if (!CurrentUser::main) return 0;
  const std::string& text = CurrentUser::main->GetText(key);
  if (text.empty()) return 0;
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    // stoi stops at the first character that is not a digit, so \"12x\" yields 12 with used at 2
    // of 3 and is refused. Text without digits or beyond the int range throws and ends in the same
    // error and 0.
    if (used == text.size() && value >= 0) return value;
  } catch (const std::exception&) {
  }
  engine::Log::Error("AdsBooster: \"" + key + "\" holds \"" + text + "\", not a count of up points; it counts as 0");
  return 0;
}

void AdsBooster::Awake() {
  const auto longest = [](int base, int perLevel, int levels) {
    // The run at the top level: 300 + 30 * 9 = 570 seconds for speed and 1800 + 600 * 9 = 7200 for
    // money with the default settings.
    return TimeSpan::FromSeconds(static_cast<double>(base) + static_cast<double>(std::max(0, perLevel)) * std::max(0, levels - 1));
  };
  speedBusterUpPoint(LoadUpPoint(speedBusterUpPointSKey));
  speedBusterTask = std::make_shared<StationBusterTask>(kSpeedTaskId, [this] { OnSpeedBusterFinish(); },
                                                        longest(defaultSpeedBusterSec, incSpeedBusterSec, MaxLevel()));
  speedBusterTask->BindTo(*this);
  // Load reports whether an end is stored, even one already past. Such a booster counts as running
  // until its scheduled call reaches Finish, which switches it off.
  const bool speedRuns = speedBusterTask->Load();
  TrueTime::Schedule(speedBusterTask);
  SetSpeedState(speedRuns);

  moneyBusterUpPoint(LoadUpPoint(moneyBusterUpPointSKey));
  moneyBusterTask = std::make_shared<StationBusterTask>(kMoneyTaskId, [this] { OnMoneyBusterFinish(); },
                                                        longest(defaultMoneyBusterSec, incMoneyBusterSec, MaxLevel()));
  moneyBusterTask->BindTo(*this);
  const bool moneyRuns = moneyBusterTask->Load();
  TrueTime::Schedule(moneyBusterTask);
  SetMoneyState(moneyRuns);

  BoosterRates::Join(BoosterRates::Place::Ads, *this, [this] { return moneyBusterRate; });
  // The pace is 1 + 2 * 0.5 = 2 while the booster runs and 1 otherwise.
  DropPace::Join(*this, [this] { return 1 + 2 * speedBoosterRate; });
  // The hook captures nothing and looks main up at each call, so it answers 0 when there is no
  // AdsBooster.
  Reference::Hooks::adsPowerBoostActive = [] { return AdsBooster::main && AdsBooster::main->isMoneyBooster() ? 1 : 0; };
  if (speedRuns || moneyRuns) ItemCounter::RefreshAll();

  // The stored mark makes the delayed notice a one-time event; with the mark present the notice is
  // set at once.
  if (CurrentUser::main && CurrentUser::main->GetText(First).empty()) {
    CurrentUser::main->SetText(First, "1");
    StartRoutine(FirstNotice());
  } else {
    ShowNotice();
  }
}

void AdsBooster::OnDestroy() {
  // TrueTime was handed shared pointers, so a task can outlive this component while its callback
  // still holds this.
  if (speedBusterTask) TrueTime::Unschedule(speedBusterTask);
  if (moneyBusterTask) TrueTime::Unschedule(moneyBusterTask);
}

engine::Routine AdsBooster::FirstNotice() {
  co_await engine::WaitForSeconds(kFirstNoticeSeconds);
  ShowNotice();
}

void AdsBooster::speedBusterUpPoint(int value) {
  speedBusterUpPoint_ = value;
  speedBusterLevel_ = CalcLevel(value);
  if (CurrentUser::main) CurrentUser::main->SetText(speedBusterUpPointSKey, std::to_string(value));
}

void AdsBooster::moneyBusterUpPoint(int value) {
  moneyBusterUpPoint_ = value;
  moneyBusterLevel_ = CalcLevel(value);
  if (CurrentUser::main) CurrentUser::main->SetText(moneyBusterUpPointSKey, std::to_string(value));
}

// Takes the cost of each level off the points until they fall short. With costs 3, 4, 5 and so on,
// 2 points give level 1, 3 give level 2 and 7 give level 3; the default list reaches its last
// level at 63. An empty list gives 0.
int AdsBooster::CalcLevel(int upPoint) const {
  int level = 0;
  while (level < MaxLevel()) {
    upPoint -= upPointPerLevel[static_cast<size_t>(level)];
    ++level;
    if (upPoint < 0) break;
  }
  return level;
}

// The points left after paying for the completed levels: 5 points pay the 3 of level 1 and leave 2
// towards the 4 that level 2 asks for.
int AdsBooster::RemainUpPoint(int upPoint) const {
  for (int i = 0; i < MaxLevel(); ++i) {
    if (upPoint - upPointPerLevel[static_cast<size_t>(i)] < 0) break;
    upPoint -= upPointPerLevel[static_cast<size_t>(i)];
  }
  return upPoint;
}

// Level 1 gets the bare default, so level 3 of the speed booster runs 300 + 30 * 2 = 360 seconds.
int AdsBooster::GetSpeedBusterSecond() const { return defaultSpeedBusterSec + incSpeedBusterSec * (speedBusterLevel_ - 1); }
int AdsBooster::GetMoneyusterSecond() const { return defaultMoneyBusterSec + incMoneyBusterSec * (moneyBusterLevel_ - 1); }

void AdsBooster::SetSpeedBuster() { Start(Speed()); }
void AdsBooster::SetMoneyBuster() { Start(Money()); }

void AdsBooster::Start(const Booster& booster) {
  // The end is stored as a moment in time, which cannot be worked out without a known clock.
  // Leaving here means that neither a use nor an up point is counted.
  if (!TrueTime::IsKnown()) {
    engine::Log::Warning("AdsBooster: the clock is unknown; the booster does not start");
    return;
  }
  if (booster.countUse) booster.countUse();
  booster.task.SetNextTime(TimeSpan::FromSeconds(booster.seconds));
  if (booster.canGrow) booster.addUpPoint();
  booster.setState(true);
  ShowNotice();
  BoosterAnounce::Announce(booster.announceKey, booster.announcePercent);
  // Saving comes last so that the new end and the up point are both in place by then.
  if (CurrentUser::main) CurrentUser::main->Save();
}

void AdsBooster::SetSpeedState(bool running) {
  isSpeedBooster_ = running;
  // The rate changes before the notification and the counter refresh, so both see the new value.
  speedBoosterRate = running ? kRate : 0.f;
  OnChangeSpeedBooster.Invoke();
  ItemCounter::RefreshAll();
}

void AdsBooster::SetMoneyState(bool running) {
  isMoneyBooster_ = running;
  moneyBusterRate = running ? kRate : 0.f;
  OnChangeMoneyBooster.Invoke();
  ItemCounter::RefreshAll();
}

void AdsBooster::OnSpeedBusterFinish() {
  SetSpeedState(false);
  ShowNotice();
}

void AdsBooster::OnMoneyBusterFinish() {
  SetMoneyState(false);
  ShowNotice();
}

void AdsBooster::ShowNotice() {
  // The invitation goes away only while both boosters run, since otherwise there is still one to
  // start.
  if (useNotice) useNotice->SetActive(!(isSpeedBooster_ && isMoneyBooster_));
}

std::string AdsBooster::GetSpeedBusterTime() const { return speedBusterTask ? speedBusterTask->GetTimer() : "Ready"; }
std::string AdsBooster::GetMoneyBusterTime() const { return moneyBusterTask ? moneyBusterTask->GetTimer() : "Ready"; }

}  // namespace chipmerge
