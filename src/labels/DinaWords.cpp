// The words a DinaLabel can show, each read from its owner at the moment the label is rebuilt.
#include <string>

#include "board/ChipManager.h"
#include "boosters/AdsBooster.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/PermanentBooster.h"
#include "boosters/TemporaryMoneyBooster.h"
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

std::string Short(const BigInteger& value) { return BInterger::FormattedValue(value, 3); }

std::string Count(ItemID item) { return CurrentUser::main ? std::to_string(CurrentUser::main->GetCount(item)) : "0"; }

// A rate of 0.255 reads "25.5%" ("{0:f1}%") or "26%" ("{0:f0}%").
std::string Percent(double rate, const char* pattern) { return engine::Format(pattern, rate * 100); }

float PermanentRate(BoostType type) { return PermanentBooster::main ? PermanentBooster::main->CurRate(type) : 0.f; }

}  // namespace

void DinaLabel::Initialize() {
  if (initialized) return;
  initialized = true;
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
         return wheel && wheel->spinTask ? wheel->spinTask->GetTimer() : std::string("...");
       }},
      {"refill pig Time",
       [] {
         MiniGamePigManager* pig = MiniGamePigManager::main;
         return pig && pig->task ? pig->task->GetTimer() : std::string("...");
       }},
      {"TempMoneyBoosterTime",
       [] { return TemporaryMoneyBooster::main ? TemporaryMoneyBooster::main->GetBoosterTime() : std::string("..."); }},
      {"OfflineEarnings Boost",
       [] {
         const BoostLevelInfo* level =
             PermanentBooster::main ? PermanentBooster::main->CurBoostLevelInfo(BoostType::PermanantOfflineEarnings) : nullptr;
         return level ? Percent(level->boostRate, "{0:f1}%") : std::string();
       }},
      {"Permant Power Boost", [] { return Percent(PermanentRate(BoostType::PermanantPowerBoost), "{0:f1}%"); }},
      {"Building Boost", [] { return Percent(BuildingBoosterManager::BoostRate, "{0:f0}%"); }},
      {"TotalPowerBoosterRate",
       [] {
         const double sum = (AdsBooster::main ? AdsBooster::main->moneyBusterRate : 0.f) +
                            (TemporaryMoneyBooster::main ? TemporaryMoneyBooster::main->boosterRate : 0.f) +
                            PermanentRate(BoostType::PermanantPowerBoost) + BuildingBoosterManager::BoostRate;
         return Percent(sum, "{0:f1}%");
       }},
      {"lastchipPower",
       [] {
         ChipManager* board = ChipManager::main;
         return board && board->lastChipInfo ? Short(board->lastChipInfo->power) : std::string();
       }},
      {"Chip Total Power", [] { return ChipManager::main ? Short(ChipManager::main->totalPower) : Short(BigInteger(0)); }},
      {"Time Warp Power Per Sec",
       [] { return ChipManager::main ? Short(ChipManager::main->timeWarpPowerPerSec) : Short(BigInteger(0)); }},
      {"TotalEarnPower", [] { return CurrentUser::main ? Short(CurrentUser::main->TotalPower()) : std::string(); }},
      {"LastChipLevel", [] { return "Lv." + std::to_string(ChipManager::main ? ChipManager::main->lastLevel.get() : 1); }},
      {"Day", [] { return Phrase("Text/day"); }},
      {"Cur Language", [] { return LocalizationAssistant::IsKorean ? std::string("한글") : std::string("English"); }},
  };
}

}  // namespace chipmerge
