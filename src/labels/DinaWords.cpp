// The words a DinaLabel can show, each read from its owner at the moment the label is rebuilt.
#include <algorithm>
#include <string>

#include "board/ChipManager.h"
#include "boosters/AdsBooster.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/PermanentBooster.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "boosters/TurboManager.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "labels/DinaLabel.h"
#include "minigame/MiniGamePigManager.h"
#include "rewards/SpinWheelAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

// Shared by the table's amounts and ShortWord, so a row's own value reads the same as a game-wide
// one.
std::string Short(const BigInteger& value) { return BInterger::FormattedValue(value, 3); }

// Reads "0" while there is no current user, so a label built early still shows a number.
std::string Count(ItemID item) { return CurrentUser::main ? std::to_string(CurrentUser::main->GetCount(item)) : "0"; }

// A rate of 0.255 reads "25.5%" ("{0:f1}%") or "26%" ("{0:f0}%").
std::string Percent(double rate, const char* pattern) { return engine::Format(pattern, rate * 100); }

// A missing booster manager counts as a rate of 0, which lets the total below add it without a
// check.
float PermanentRate(BoostType type) { return PermanentBooster::main ? PermanentBooster::main->CurRate(type) : 0.f; }

std::string PermanentLevel(BoostType type) {
  return std::to_string(PermanentBooster::main ? PermanentBooster::main->LevelIndex(type) : 0);
}

// The rate of the level after the current one; "..." at the last.
std::string NextPermanentRate(BoostType type) {
  // Null covers both a missing manager and the last level, and the two read the same on the label.
  const BoostLevelInfo* next = PermanentBooster::main ? PermanentBooster::main->NextBoostLevelInfo(type) : nullptr;
  return next ? Percent(next->boostRate, "{0:f1}%") : std::string("...");
}

// Counts the active entries of the list; the result is 0 while there is no manager.
int BuildingsBought() {
  int bought = 0;
  if (BuildingBoosterManager* manager = BuildingBoosterManager::main)
    for (const BuildingBoostInfo& info : manager->lBoostInfo) bought += info.isActive() ? 1 : 0;
  return bought;
}

// May be null even when the manager exists, so callers have to check the result.
const TurboItem* CurrentTurboItem() { return TurboManager::main ? TurboManager::main->curTurboItem : nullptr; }

}  // namespace

std::string DinaLabel::ShortWord(const BigInteger& value) { return Short(value); }

std::string DinaLabel::PercentWord(double rate, int decimals) {
  // The number of decimals only picks between two patterns: 1 and above give one decimal, 0 and
  // below give none.
  return Percent(rate, decimals > 0 ? "{0:f1}%" : "{0:f0}%");
}

// Splits a length into hours, minutes and seconds and joins the parts that are not zero. For 330
// seconds the hour count is 0 and is skipped, minutes take 5 and leave 30, and seconds take 30.
// For 3605 it is one hour and 5 seconds, with no minutes part.
std::string DinaLabel::SpanWord(int seconds) {
  struct Unit {
    int seconds;
    const char* one;
    const char* many;
  };
  // The order must run from the largest unit down, because each one divides what the units before
  // it left over. The last unit is 1, so nothing remains at the end.
  static constexpr Unit kUnits[] = {{3600, "Time/Span/Hour", "Time/Span/Hours"},
                                    {60, "Time/Span/Minute", "Time/Span/Minutes"},
                                    {1, "Time/Span/Second", "Time/Span/Seconds"}};
  std::string text;
  // A negative length is treated as 0.
  int left = std::max(0, seconds);
  for (const Unit& unit : kUnits) {
    const int count = left / unit.seconds;
    left %= unit.seconds;
    if (count == 0) continue;
    if (!text.empty()) text += ' ';
    // The singular phrase gets no number, so its text has to carry the "1" itself; the plural one
    // receives the count as its argument.
    text += count == 1 ? Phrase(unit.one) : Phrase(unit.many, count);
  }
  // With 0 seconds every unit is skipped, so the plural phrase with 0 stands in for an empty text.
  return text.empty() ? Phrase("Time/Span/Seconds", 0) : text;
}

namespace {

}  // namespace

// Fills the shared table on the first call and returns at once on later ones. The entries are
// functions that look up their manager when called, so the table can be filled before the managers
// exist and keeps working if one is replaced. Each entry supplies its own fallback for a missing
// owner.
void DinaLabel::Initialize() {
  if (initialized) return;
  initialized = true;
  // The names are matched exactly, including case, spaces and odd spellings, against the `value`
  // of a mask. Renaming one here without changing the masks that use it leaves their placeholders
  // unfilled.
  words = {
      {"ProductName", [] { return engine::Application::productName(); }},
      {"ProductVersion", [] { return engine::Application::version(); }},
      {"ProductCompany", [] { return engine::Application::companyName(); }},
      {"Total Power", [] { return CurrentUser::main ? Short(CurrentUser::main->power()) : Short(BigInteger(0)); }},
      {"SpeedBusterTime", [] { return AdsBooster::main ? AdsBooster::main->GetSpeedBusterTime() : std::string(); }},
      {"MoneyBusterTime", [] { return AdsBooster::main ? AdsBooster::main->GetMoneyBusterTime() : std::string(); }},
      {"spine count", [] { return Count(ItemID::Spin); }},
      {"mini pig count", [] { return Count(ItemID::MinigamePig); }},
      {"diamond", [] { return Count(ItemID::Diamond); }},
      {"refill spine Time",
       [] {
         SpinWheelAssistant* wheel = SpinWheelAssistant::main;
         // The wheel may exist without a spin task, so both are checked before the timer is read.
         return wheel && wheel->spinTask ? wheel->spinTask->GetTimer() : std::string("...");
       }},
      {"refill pig Time",
       [] {
         MiniGamePigManager* pig = MiniGamePigManager::main;
         // As for the wheel, either a missing manager or a missing task reads "...".
         return pig && pig->task ? pig->task->GetTimer() : std::string("...");
       }},
      {"TempMoneyBoosterTime",
       [] { return TemporaryMoneyBooster::main ? TemporaryMoneyBooster::main->GetBoosterTime() : std::string("..."); }},
      {"OfflineEarnings Boost",
       [] {
         // Shows an empty text when there is no level, whereas "Offline Booster Rate" below reads
         // the same boost through PermanentRate and shows a rate of 0 without a manager.
         const BoostLevelInfo* level =
             PermanentBooster::main ? PermanentBooster::main->CurBoostLevelInfo(BoostType::PermanantOfflineEarnings) : nullptr;
         return level ? Percent(level->boostRate, "{0:f1}%") : std::string();
       }},
      {"Permant Power Boost", [] { return Percent(PermanentRate(BoostType::PermanantPowerBoost), "{0:f1}%"); }},
      {"Building Boost", [] { return Percent(BuildingBoosterManager::BoostRate, "{0:f0}%"); }},
      {"TotalPowerBoosterRate",
       [] {
         // The four rates are added, not multiplied: 1 from the ads, 0.5 temporary, 0.25 permanent
         // and 0.1 from buildings make 1.85, shown as "185.0%". The ads and temporary managers
         // count as 0 while missing, and the building rate is read without needing its manager.
         const double sum = (AdsBooster::main ? AdsBooster::main->moneyBusterRate : 0.f) +
                            (TemporaryMoneyBooster::main ? TemporaryMoneyBooster::main->boosterRate : 0.f) +
                            PermanentRate(BoostType::PermanantPowerBoost) + BuildingBoosterManager::BoostRate;
         return Percent(sum, "{0:f1}%");
       }},
      {"lastchipPower",
       [] {
         ChipManager* board = ChipManager::main;
         // The board can exist before it has a last chip, so the word is empty until lastChipInfo
         // is set.
         return board && board->lastChipInfo ? Short(board->lastChipInfo->power) : std::string();
       }},
      {"Chip Total Power", [] { return ChipManager::main ? Short(ChipManager::main->totalPower) : Short(BigInteger(0)); }},
      {"Time Warp Power Per Sec",
       [] { return ChipManager::main ? Short(ChipManager::main->timeWarpPowerPerSec) : Short(BigInteger(0)); }},
      {"TotalEarnPower", [] { return CurrentUser::main ? Short(CurrentUser::main->TotalPower()) : std::string(); }},
      {"LastChipLevel", [] { return "Lv." + std::to_string(ChipManager::main ? ChipManager::main->lastLevel.get() : 1); }},
      {"Day", [] { return Phrase("Text/day"); }},
      {"Cur Language", [] { return LocalizationAssistant::IsKorean ? std::string("한글") : std::string("English"); }},
      // The boosters' own levels, rates and run lengths, for their pages and the Boosts place.
      {"Power Booster Level", [] { return PermanentLevel(BoostType::PermanantPowerBoost); }},
      {"Power Booster Next Rate", [] { return NextPermanentRate(BoostType::PermanantPowerBoost); }},
      {"Offline Booster Level", [] { return PermanentLevel(BoostType::PermanantOfflineEarnings); }},
      {"Offline Booster Rate", [] { return Percent(PermanentRate(BoostType::PermanantOfflineEarnings), "{0:f1}%"); }},
      {"Offline Booster Next Rate", [] { return NextPermanentRate(BoostType::PermanantOfflineEarnings); }},
      {"Money Booster Level", [] { return std::to_string(AdsBooster::main ? AdsBooster::main->moneyBusterLevel() : 1); }},
      {"Speed Booster Level", [] { return std::to_string(AdsBooster::main ? AdsBooster::main->speedBusterLevel() : 1); }},
      {"Money Booster Span", [] { return SpanWord(AdsBooster::main ? AdsBooster::main->GetMoneyusterSecond() : 0); }},
      {"Speed Booster Span", [] { return SpanWord(AdsBooster::main ? AdsBooster::main->GetSpeedBusterSecond() : 0); }},
      {"Buildings Built", [] { return std::to_string(BuildingsBought()); }},
      {"Buildings Total",
       [] {
         // Counts every entry of the list, active or not, so together with "Buildings Built" it
         // can read as a part of a whole.
         return std::to_string(BuildingBoosterManager::main ? BuildingBoosterManager::main->lBoostInfo.size() : 0);
       }},
      {"Turbo Level", [] { return std::to_string(TurboManager::main ? TurboManager::main->turboItemIndex + 1 : 1); }},
      {"Turbo Item Rate",
       [] {
         // This is the rate of the current turbo item alone and is empty without one; "Turbo Rate"
         // below reads the manager's own boosterRate instead and falls back to 0.
         const TurboItem* item = CurrentTurboItem();
         return item ? Percent(item->boostRate, "{0:f1}%") : std::string();
       }},
      {"Turbo Rate", [] { return Percent(TurboManager::main ? TurboManager::main->boosterRate.get() : 0.f, "{0:f1}%"); }},
      {"Turbo Power Per Sec", [] { return Short(TurboManager::main ? TurboManager::main->tPower : BigInteger(0)); }},
  };
}

}  // namespace chipmerge
