#pragma once
// One row of the chip store: the chip of catalogue entry `index`, its power per second and at most
// one way to buy it, chosen by the highest level reached (L) and the advertisement's level (A):
//
//   the chip of level A                      the advertisement button
//   level 1, and levels 2 .. L-4             for power (the current price)
//   the two levels below those               for diamonds
//   other levels 1 .. 3                      nothing
//   anything higher                          locked: the level that unlocks it, or "?" and a black
//                                            chip for levels above the highest reached
//
// The row recomputes itself whenever it is enabled and on every counter refresh, and then raises
// `refreshed`, on which the page's live labels show its level, power and prices; its price buttons
// also follow the balance every second, since income arrives without a refresh.
#include "board/ChipInfo.h"
#include "board/CurChipBuyBtn.h"
#include "core/BigInteger.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

class RewardedAdBtn;

class ChipStoreItem : public engine::Component {
 public:
  enum class BuyType { Money = 0, Diamond = 1, Ads = 2 };
  static constexpr double kPollSeconds = CurChipBuyBtn::kPollSeconds;

  engine::Image* icon = nullptr;
  engine::Image* unlockLevelIcon = nullptr;
  // Shown by the page's live labels: the prices in power and diamonds, the power per second.
  engine::Label* costLbl = nullptr;
  engine::Label* diamondCostLbl = nullptr;
  engine::Label* unLockLevel = nullptr;
  engine::Label* powerLbl = nullptr;
  engine::GameObject* lockedGo = nullptr;
  engine::Button* moneyPurchaseBtn = nullptr;
  engine::Button* diamondPurchaseBtn = nullptr;
  RewardedAdBtn* adsBtn = nullptr;  // its own button (`btn`) buys for an advertisement
  engine::Label* levelLbl = nullptr;  // optional: "Level {0}", a live label of the page
  engine::Notification<> refreshed;    // the row has recomputed itself

  int index = 0;               // the catalogue index the row shows
  ChipInfo* ci = nullptr;      // lChipInfos[index]
  BigInteger cost;             // the current power price
  bool candAdsPurchase = false;  // the row is the advertisement row
  int itemLevel = 0;           // kept with the row; nothing reads it

  // Shows catalogue entry `value` (the list calls it for every row it binds).
  void SetIndex(int value);
  void Refresh();
  void Buy(BuyType btype);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Recompute();
  // The price buttons are clickable while the balance covers them.
  void UpdateInteractable();
  engine::Routine FollowBalance();
};

}  // namespace chipmerge
