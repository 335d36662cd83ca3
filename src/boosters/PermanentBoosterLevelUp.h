#pragma once
// The panel of one permanent booster: its level, the current and next rate, the chip price with
// how many of those chips the board holds, and the buy button that pays it. It redraws on every
// counter refresh and board change while shown; the level, rates and chip count are the page's
// live labels, rebuilt on `refreshed`.
#include <optional>

#include "boosters/PermanentBooster.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
struct Template;
}  // namespace engine

namespace chipmerge {

class PermanentBoosterLevelUp : public engine::Component {
 public:
  static constexpr const char* kUpgradeSound = "upgrade";
  static constexpr const char* kLevelPhrase = "Board/LevelTag";  // "Lv.{0}"
  static constexpr const char* kMaxPhrase = "Boost/Max";         // "Max"

  BoostType bType = BoostType::PermanantPowerBoost;
  engine::Label* levelLbl = nullptr;
  engine::Label* costLbl = nullptr;
  engine::Label* curEffect = nullptr;
  engine::Label* nextEffect = nullptr;
  engine::Label* levelUpLbl = nullptr;  // the buy button's caption; "Max" at the last row
  engine::Image* costChipIcon = nullptr;
  engine::Button* buyBtn = nullptr;
  const engine::Template* effect = nullptr;  // played at the buy button from the pool (UI2)

  std::optional<BoostLevelInfo> curBoostLevelInfo;
  std::optional<BoostLevelInfo> nextbi;
  bool canBuy = false;
  int chipsOnBoard = 0;  // of the price's chip level
  int chipPrice = 0;     // how many of them the next level costs
  engine::Notification<> refreshed;  // the panel has recomputed itself: its live labels follow

  void Refresh();
  // The buy button: pays the price and levels the booster up, when it can.
  void Purchase();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription refresh_;
  engine::Subscription boardChange_;
  engine::Subscription click_;
};

}  // namespace chipmerge
