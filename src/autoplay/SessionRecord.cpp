/*
 * Books each change of power and diamonds under the ledger's current account and, at the end of
 * frames, samples the game and counts booster starts. Balance notifications feed the two account
 * maps directly, while an engine system calls AfterFrame for the rest. Both paths wait for the
 * first frame that finds a started board and a user; that frame sets the starting point. ToJson
 * can then be called at any time, since the closing values are copied as the run goes on.
 */
#include "autoplay/SessionRecord.h"

#include "autoplay/AutoPlayFeatures.h"
#include "autoplay/AutoPlayer.h"
#include "board/ChipInfo.h"
#include "board/ChipManager.h"
#include "board/CurChipBuyBtn.h"
#include "board/SlotActiveBtn.h"
#include "boosters/AdsBooster.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/PermanentBooster.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "boosters/TurboManager.h"
#include "core/CurrentUser.h"
#include "core/Ledger.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace chipmerge {

namespace {

// Holds a plain reference, so the record must live for as long as the engine still ends frames.
class SessionWatch final : public engine::EngineSystem {
 public:
  explicit SessionWatch(SessionRecord& record) : record_(record) {}
  void EndFrame() override { record_.AfterFrame(); }

 private:
  SessionRecord& record_;
};

nlohmann::json FlowsJson(const std::map<std::string, SessionRecord::Flow>& flows) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [account, flow] : flows)
    out[account] = {{"earned", flow.earned.ToString()}, {"spent", flow.spent.ToString()}};
  return out;
}

}  // namespace

// The callbacks and the watch keep this object's address, so it must not move in memory once
// built.
SessionRecord::SessionRecord(engine::Engine& engine, std::shared_ptr<const AutoPlayRecord> levels)
    : engine_(engine),
      levels_(std::move(levels)),
      powerChanges_(CurrentUser::OnChangePower,
                    [this](const BigInteger& balance) {
                      // The notification brings only the new balance, so the change is the
                      // difference from the last one: 100 followed by 70 books -30. The last
                      // balance is updated even while nothing is counted, or a later change would
                      // include the skipped ones.
                      if (Counting()) Book(power_, balance - lastPower_);
                      lastPower_ = balance;
                    }),
      countChanges_(CurrentUser::OnChangeCount, [this](ItemID item, int before, int after) {
        if (item == ItemID::Diamond && Counting()) Book(diamonds_, BigInteger(after - before));
      }) {
  engine.AddSystem<SessionWatch>(*this);
}

// The board and user are tested again because started_ stays true once set, even if either goes
// away later.
bool SessionRecord::Counting() const { return started_ && ChipManager::main && CurrentUser::main; }

void SessionRecord::Book(std::map<std::string, Flow>& accounts, const BigInteger& change) {
  // The account's entry is created on first use, even for a change of zero. Both totals grow
  // upwards: a change of -30 adds 30 to spent.
  Flow& flow = accounts[Ledger::Current()];
  if (change.Sign() > 0)
    flow.earned += change;
  else
    flow.spent -= change;
}

void SessionRecord::AfterFrame() {
  ChipManager* board = ChipManager::main;
  CurrentUser* user = CurrentUser::main.get();
  if (!board || !board->isStarted || !user) return;
  if (!started_) {
    // The balances the profile brought: from here on every change is booked.
    started_ = true;
    lastPower_ = user->power();
    // This first look only stores the states: a name without an earlier value counts nothing, so
    // boosters already running are not taken for starts.
    LookAtBoosters();
    boosters_.clear();
    nextSample_ = engine_.time().unscaledTime + kFirstSampleSeconds;
  }
  LookAtBoosters();
  if (engine_.time().unscaledTime >= nextSample_) {
    TakeSample();
    // Steps from the due time, not from the current one, so a late frame does not shift the later
    // samples. After a long gap, one sample is taken per frame until the schedule has caught up.
    nextSample_ += kSampleSeconds;
  }
  // Copied every valid frame, so the last values survive when the board or user is gone.
  endBalance_ = lastPower_;
  endDiamonds_ = user->GetCount(ItemID::Diamond);
  endLevel_ = board->lastLevel;
}

// A booster counts as started each time its state rises: switched on, or a level more.
void SessionRecord::LookAtBoosters() {
  // A booster whose manager is absent gets no entry here and keeps its stored state for the next
  // comparison.
  std::map<std::string, int> now;
  if (AdsBooster* ads = AdsBooster::main) {
    now["money booster (advertisement)"] = ads->isMoneyBooster();
    now["speed booster (advertisement)"] = ads->isSpeedBooster();
  }
  if (TemporaryMoneyBooster* timed = TemporaryMoneyBooster::main) now["timed money booster"] = timed->isBoosterState();
  if (TurboManager* turbo = TurboManager::main) {
    now["turbo"] = turbo->isTurboMade;
    now["turbo item level"] = turbo->turboItemIndex;
  }
  if (PermanentBooster* permanent = PermanentBooster::main) {
    now["permanent power level"] = permanent->LevelIndex(BoostType::PermanantPowerBoost);
    now["permanent offline level"] = permanent->LevelIndex(BoostType::PermanantOfflineEarnings);
  }
  if (BuildingBoosterManager* buildings = BuildingBoosterManager::main) {
    int bought = 0;
    for (const BuildingBoostInfo& info : buildings->lBoostInfo) bought += info.isActive();
    now["buildings"] = bought;
  }
  for (const auto& [name, value] : now) {
    auto last = boosterState_.find(name);
    // A level going from 2 to 4 adds 2. A fall adds nothing but is still stored, so the next rise
    // counts again.
    if (last != boosterState_.end() && value > last->second) boosters_[name] += value - last->second;
    boosterState_[name] = value;
  }
}

// Uses the board and user unchecked; AfterFrame has tested both before calling.
void SessionRecord::TakeSample() {
  ChipManager* board = ChipManager::main;
  CurrentUser* user = CurrentUser::main.get();
  Sample sample;
  sample.seconds = engine_.time().unscaledTime;
  sample.level = board->lastLevel;
  sample.balance = user->power();
  if (CurChipBuyBtn* quick = engine_.FindObjectOfType<CurChipBuyBtn>(); quick && quick->ci)
    sample.quickBuyPrice = quick->ci->GetCurLevelCost();
  sample.boostedIncome = board->timeWarpPowerPerSec;
  sample.diamonds = user->GetCount(ItemID::Diamond);
  samples_.push_back(sample);
  endLocks_ = 0;
  // Refreshed only with a sample, so the lock count can be older than the other closing values.
  for (SlotActiveBtn* lock : engine_.FindObjectsOfType<SlotActiveBtn>()) endLocks_ += !lock->isPurchased();
}

nlohmann::json SessionRecord::ToJson() const {
  nlohmann::json reached = nlohmann::json::array();
  int startLevel = 0;
  if (levels_) {
    startLevel = levels_->startLevel();
    for (const AutoPlayRecord::Reached& r : levels_->reached()) reached.push_back({r.level, r.seconds});
  }
  // What the bot used; the timed money booster comes from prizes and packs, so its starts count.
  nlohmann::json features = nlohmann::json::object();
  if (levels_) features = levels_->features();
  if (auto timed = boosters_.find("timed money booster"); timed != boosters_.end())
    features[feature::kTimedMoneyBooster] = timed->second;
  nlohmann::json samples = nlohmann::json::array();
  // Each sample is an array read by position, so a change of order here changes the format for its
  // readers.
  for (const Sample& s : samples_)
    samples.push_back({s.seconds, s.level, s.balance.ToString(), s.quickBuyPrice.ToString(), s.boostedIncome.ToString(),
                       s.diamonds});
  return {{"seconds", engine_.time().unscaledTime},
          {"startLevel", startLevel},
          {"reached", reached},
          {"power", FlowsJson(power_)},
          {"diamonds", FlowsJson(diamonds_)},
          {"boosters", boosters_},
          {"features", features},
          {"samples", samples},
          {"end", {{"level", endLevel_}, {"power", endBalance_.ToString()}, {"diamonds", endDiamonds_}, {"locks", endLocks_}}}};
}

bool SessionRecord::Write(const std::string& path) const {
  // An empty string means success; otherwise it holds the reason, which is logged.
  const std::string failure = engine::datafile::ReplaceAtomically(path, ToJson().dump());
  if (failure.empty()) return true;
  engine::Log::Error("SessionRecord: " + failure);
  return false;
}

}  // namespace chipmerge
