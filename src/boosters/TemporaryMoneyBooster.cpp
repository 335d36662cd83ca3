/*
 * Runs one timed income bonus whose end is kept by a scheduled task. Awake loads that end,
 * schedules the task and joins the rate; AddBoosterTime moves the end, and the task's finish
 * callback switches the bonus off. During a grant the new end waits in `pendingEnd_` until Commit
 * hands it to the task. Flag and rate change together in SetBoosterState, before the listeners are
 * told.
 */
#include "boosters/TemporaryMoneyBooster.h"

#include "board/BoosterRates.h"
#include "board/ItemCounter.h"
#include "boosters/BoosterAnounce.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"

namespace chipmerge {

using engine::DateTime;
using engine::TimeSpan;

std::string BoosterTask::GetTimer() const {
  const std::optional<TimeSpan> left = Remaining();
  return left ? BoosterTimerText(*left, /*withDays=*/true) : "...";
}

int TemporaryMoneyBooster::ItemSeconds(ItemID item) {
  switch (item) {
    case ItemID::PowerBooster_5_Min: return 300;
    case ItemID::PowerBooster_1_Hour: return 3600;
    case ItemID::PowerBooster_12_Hour: return 43200;
    default: return 0;
  }
}

void TemporaryMoneyBooster::Awake() {
  boosterTask = std::make_shared<BoosterTask>(kTaskId, [this] { OnBoosterFinish(); });
  boosterTask->BindTo(*this);
  // An end that passed while the game was closed runs until the scheduler's first pass ends it.
  const bool running = boosterTask->Load();
  TrueTime::Schedule(boosterTask);
  BoosterRates::Join(BoosterRates::Place::Temporary, *this, [this] { return boosterRate; });
  // Looks the booster up at each call instead of capturing this one, and answers 0 when there is
  // none.
  Reference::Hooks::tempMoneyBooster = [] {
    return TemporaryMoneyBooster::main && TemporaryMoneyBooster::main->isBoosterState() ? 1 : 0;
  };
  SetBoosterState(running);
}

void TemporaryMoneyBooster::OnDestroy() {
  // The task's callback captures this object, so the task leaves the schedule when the object
  // goes.
  if (boosterTask) TrueTime::Unschedule(boosterTask);
}

void TemporaryMoneyBooster::SetBoosterState(bool running) {
  isBoosterState_ = running;
  boosterRate = running ? kRate : 0.f;
  OnChangeBooster.Invoke();
  ItemCounter::RefreshAll();
}

bool TemporaryMoneyBooster::AddBoosterTime(int addSec) {
  if (addSec <= 0) {
    engine::Log::Warning("TemporaryMoneyBooster: a grant of " + std::to_string(addSec) + " s grants nothing");
    return false;
  }
  if (!TrueTime::IsKnown()) {
    engine::Log::Warning("TemporaryMoneyBooster: the clock is unknown; the grant is refused");
    return false;
  }
  const DateTime now = TrueTime::Now();
  // A pending end is the newest and comes first, then a task end still ahead, else now. With 600 s
  // left, a grant of 300 s ends 900 s from now; after an end already past, it ends 300 s from now.
  DateTime base = now;
  if (pendingEnd_) base = *pendingEnd_;
  else if (auto end = boosterTask->GetNextTime(); end && *end > now) base = *end;
  DateTime end = base + TimeSpan::FromSeconds(addSec);
  // The limit counts from now, not from the old end: with 364 days left, a grant of 2 days ends
  // 365 days from now.
  if (end > now + boosterTask->longestRun) end = now + boosterTask->longestRun;
  pendingEnd_ = end;
  // The end is stored at once (a quit before the commit keeps the grant); the task, off the
  // schedule meanwhile, takes it up when the commit runs.
  boosterTask->StoreDueTime(end);
  // One commit serves all grants made during its wait: a later one only moves `pendingEnd_`, and
  // the wait is not started again.
  if (!IsProtect) {
    IsProtect = true;
    TrueTime::Unschedule(boosterTask);
    StartRoutine(Commit());
  }
  SetBoosterState(true);
  // Must follow SetBoosterState, which sets the rate: 0.5 is announced as 50.
  BoosterAnounce::Announce("boostanounce/money", static_cast<int>(boosterRate * 100));
  CurrentUser::main->Save();
  return true;
}

engine::Routine TemporaryMoneyBooster::Commit() {
  co_await engine::WaitForSecondsRealtime(kCommitSeconds);
  IsProtect = false;
  // Read only after the wait, so it includes the grants added meanwhile.
  const DateTime end = *pendingEnd_;
  pendingEnd_.reset();
  boosterTask->SetNextTime(end);
}

void TemporaryMoneyBooster::OnBoosterFinish() { SetBoosterState(false); }

std::string TemporaryMoneyBooster::GetBoosterTime() const { return boosterTask ? boosterTask->GetTimer() : "..."; }

}  // namespace chipmerge
