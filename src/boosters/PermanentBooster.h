#pragma once
// The permanent boosters: a power booster and an offline-earnings booster, each a level in its own
// table, kept in the profile ("PermanentPowerBooster", "PermanentOfflineEarn" as {"levelIndex":N}).
// The income and the offline earnings read the current row's rate:
//
//   const auto* row = PermanentBooster::main->CurBoostLevelInfo(BoostType::PermanantPowerBoost);
//   float rate = row ? row->boostRate : 0;
#include <string>
#include <tuple>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/DataField.h"
#include "engine/core/Notification.h"

namespace chipmerge {

enum class BoostType { PermanantOfflineEarnings = 0, PermanantPowerBoost = 1 };

struct BoostLevelInfo {
  float boostRate = 0;    // this level's bonus: 0.25 is +25 %
  int costChipLevel = 0;  // the chip level given up for the next level
  int costChipCount = 3;  // how many of them
};

struct BoostData {
  int levelIndex = 0;
  static constexpr auto Fields() { return std::make_tuple(DataField("levelIndex", &BoostData::levelIndex)); }
};

class PermanentBooster : public ComponentAssistant<PermanentBooster> {
 public:
  static constexpr const char* kPowerSaveKey = "PermanentPowerBooster";
  static constexpr const char* kOfflineEarnSaveKey = "PermanentOfflineEarn";

  static inline engine::Notification<> OnChangeBooster;
  std::vector<BoostLevelInfo> lMoneyBoostLevelInfo;       // the power booster's table, row 0 first
  std::vector<BoostLevelInfo> lOfflineEarningsLevelInfo;  // the offline-earnings booster's table
  BoostData powerData;
  std::string powerSaveKey = kPowerSaveKey;
  BoostData mOfflineData;
  std::string offlineEarnSaveKey = kOfflineEarnSaveKey;

  // The booster's current row; none for an unknown type or a level outside its table.
  const BoostLevelInfo* CurBoostLevelInfo(BoostType type) const;
  // The rate of the current row, 0 without one.
  float CurRate(BoostType type) const;

 protected:
  void Awake() override;

 private:
  static BoostData Load(const std::string& key);
};

}  // namespace chipmerge
