#pragma once
// One offer of the shop: its contents, its way of paying and its price label, and the buy button.
// A real-money offer shows the store's localized price once the store lists its product; without
// the store it shows "Unavailable" and its button does nothing.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RoutineHandle.h"
#include "rewards/MyPurchaseManager.h"

namespace engine {
class Button;
class Label;
struct Template;
}  // namespace engine

namespace chipmerge {

class MyIAPItem : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr double kLineSeconds = 0.3;

  std::string offerId;
  std::string pid;
  MyPurchaseManager::PurchaseType pType = MyPurchaseManager::PurchaseType::SoftCurrency;
  ItemID costType = ItemID::Diamond;
  int costCount = 0;
  int subIndex = -1;
  std::vector<MyPurchaseManager::ItemPack> itemPack;
  engine::Label* priceLbl = nullptr;
  engine::Button* buyBtn = nullptr;
  bool isAbilableIAP = false;
  const engine::Template* collectionEffect = nullptr;

  // Takes the offer's fields from the table.
  void SetOffer(const MyPurchaseManager::Offer& offer);
  virtual void OnInitalied();
  virtual void BuyBtn();
  void CollectEffect();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Collect();
  engine::RoutineHandle collect_;
};

}  // namespace chipmerge
