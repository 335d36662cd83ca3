#pragma once
// The permanent boosters: a power booster and an offline-earnings booster, each a level in its own
// table, kept in the profile ("PermanentPowerBooster", "PermanentOfflineEarn" as {"levelIndex":N}).
// A level is bought with chips from the board: the current row names the chip level and how many
// of them the step to the next row takes. The income and the offline earnings read the current
// row's rate:
//
//   float rate = PermanentBooster::main->CurRate(BoostType::PermanantPowerBoost);
//
// A stored level beyond its table (the table was shortened) is brought back to the last row and
// logged; the record keeps its number until a level-up writes it again.
#include <string>
#include <tuple>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/DataField.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"

namespace chipmerge {

enum class BoostType { PermanantOfflineEarnings = 0, PermanantPowerBoost = 1 };
inline constexpr BoostType kBoostTypes[] = {BoostType::PermanantOfflineEarnings, BoostType::PermanantPowerBoost};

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
  static constexpr const char* kMaxLevelsAction = "Max Boosters";  // the console's shortcut

  static inline engine::Notification<> OnChangeBooster;   // raised after each level-up
  std::vector<BoostLevelInfo> lMoneyBoostLevelInfo;       // the power booster's table, row 0 first
  std::vector<BoostLevelInfo> lOfflineEarningsLevelInfo;  // the offline-earnings booster's table
  BoostData powerData;
  std::string powerSaveKey = kPowerSaveKey;
  BoostData mOfflineData;
  std::string offlineEarnSaveKey = kOfflineEarnSaveKey;
  // Shown while some booster's next level is paid for by the chips on the board.
  engine::Ref<engine::GameObject> noticeBoost;

  // The booster's current row; none for an unknown type or an empty table.
  const BoostLevelInfo* CurBoostLevelInfo(BoostType type) const;
  // The row after the current one; none at the last row.
  const BoostLevelInfo* NextBoostLevelInfo(BoostType type) const;
  // The rate of the current row, 0 without one.
  float CurRate(BoostType type) const;
  int LevelIndex(BoostType type) const;

  void PowerBoostLevelUp();
  void OfflineEarnLevelUp();

  // The chips on the board of that level (boxed ones included).
  static int CountOnBoard(int chipLevel);
  // A next level exists and the board holds its price.
  bool CanLevelUp(BoostType type) const;
  // Takes the price (that many chips of the cost level, picked at random) from the board and
  // raises the level; false, changing nothing, when CanLevelUp does not hold.
  bool BuyLevelUp(BoostType type);
  // Shows noticeBoost while some booster can level up.
  void CheckCanBoost();
  // Console "Max Boosters": both boosters to the last row of their tables.
  void TestMaxLevels();

 protected:
  void Awake() override;
  void Start() override;

 private:
  const std::vector<BoostLevelInfo>& Table(BoostType type) const;
  BoostData& Data(BoostType type);
  const BoostData& Data(BoostType type) const { return const_cast<PermanentBooster*>(this)->Data(type); }
  void LevelUp(BoostType type);
  static BoostData Load(const std::string& key, const std::vector<BoostLevelInfo>& table);

  engine::Subscription boardChange_;
};

}  // namespace chipmerge
