#pragma once
// The buildings, bought once with power, each adding its rate to the income for good. `BoostRate`
// is the sum over the bought buildings (0 when the program starts); the board's income adds it to
// its money rates. The badge shows while the power covers the cheapest unbought building that
// costs less than the last one of the list (the last is never watched).
//
//   BuildingBoosterManager::main->lBoostInfo[2].BuyItem();   // false: too dear, or bought already
//
// Each building's state is the profile integer "BuildingBoostInfo" + its index: 1 is bought.
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class BuildingBoostInfo {
 public:
  static constexpr const char* savePrefix = "BuildingBoostInfo";

  int index = 0;
  float boostRate = 0.1f;
  const engine::Sprite* icon = nullptr;
  std::string _cost;  // decimal digits, from the table
  BigInteger cost;
  std::string saveKey;

  bool isActive() const { return isActive_; }
  // Sets the building up as entry `index` and reads whether it was bought.
  void Inital(int index);
  // Buys it with power: refused when the power is short or it is bought already.
  bool BuyItem();

 private:
  bool isActive_ = false;
};

class BuildingBoosterManager : public ComponentAssistant<BuildingBoosterManager> {
 public:
  static inline float BoostRate = 0;
  static inline engine::Notification<int> OnBuildingBought;  // how many buildings stand now

  engine::GameObject* notice = nullptr;  // the badge
  std::vector<BuildingBoostInfo> lBoostInfo;
  BuildingBoostInfo* minCostItem = nullptr;

  void SetMinCost();
  // Whether the badge shows for the balance `power`, or for the player's balance now.
  bool HasNotice(const BigInteger& power) const;
  bool HasNotice() const;
  // Shows the badge for the balance `power`.
  void OnChangePower(const BigInteger& power);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

}  // namespace chipmerge
