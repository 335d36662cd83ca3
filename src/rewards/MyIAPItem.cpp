/*
 * Runs one shop offer from its price label to the effect after buying. BuyBtn branches on pType:
 * soft currency is settled on the spot, a video must be watched first, and a store purchase is
 * handed to MyPurchaseManager, which grants the contents itself and calls CollectEffect when the
 * transaction arrives. The effect is display only; the contents are granted by ItemPack::Purchase.
 */
#include "rewards/MyIAPItem.h"

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void MyIAPItem::SetOffer(const MyPurchaseManager::Offer& offer) {
  offerId = offer.id;
  pid = offer.pid;
  pType = offer.pType;
  costType = offer.costType;
  costCount = offer.costCount;
  subIndex = offer.subIndex;
  itemPack = offer.itemPack;
}

void MyIAPItem::OnEnable() {
  if (buyBtn) Listen(buyBtn->onClick, [this] { BuyBtn(); });
  if (MyPurchaseManager::main) Listen(MyPurchaseManager::main->onInitalize, [this] { OnInitalied(); });
  // Called directly as well, because the store may have reported its products before this row was
  // enabled.
  OnInitalied();
}

void MyIAPItem::OnInitalied() {
  using Type = MyPurchaseManager::PurchaseType;
  if (!priceLbl) return;
  if (pType == Type::SoftCurrency) {
    priceLbl->text = std::to_string(costCount);
  } else if (pType == Type::IAP) {
    const MyPurchaseManager* manager = MyPurchaseManager::main;
    // Looks the product up anew at each call and uses the pointer only here, since a refill of the
    // product list would invalidate it.
    const MyPurchaseManager::PurchaseData* product =
        manager && manager->IsInAppsAPIAvalible ? manager->FindProduct(pid) : nullptr;
    isAbilableIAP = product != nullptr;
    priceLbl->text = product ? product->Price : Phrase("Shop/Unavailable");
  }
}

void MyIAPItem::BuyBtn() {
  using Type = MyPurchaseManager::PurchaseType;
  switch (pType) {
    case Type::SoftCurrency:
      // Only a price in chips needs a level, so other currencies pass -1. The callback gets false
      // when the balance does not suffice, and then no effect plays.
      MyPurchaseManager::ItemPack::Purchase(
          itemPack, costType, costCount,
          [ref = engine::Ref<MyIAPItem>(this)](bool paid) {
            if (paid && ref) ref->CollectEffect();
          },
          costType == ItemID::Chip ? subIndex : -1);
      break;
    case Type::RewardedVideo:
      // Without a ready advertisement the click does nothing.
      if (!MyAdvertising::main || MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) <= 0) return;
      MyAdvertising::main->ShowRewardedAds([ref = engine::Ref<MyIAPItem>(this)](bool watched) {
        if (!watched || !ref) return;
        // This overload takes no price; watching was the payment.
        MyPurchaseManager::ItemPack::Purchase(&ref->itemPack, nullptr);
        ref->CollectEffect();
      });
      break;
    case Type::IAP:
      // No effect is started here, because the outcome is known only when the store reports the
      // transaction.
      if (isAbilableIAP && MyPurchaseManager::main) MyPurchaseManager::main->PurchaseIap(*this);
      break;
  }
}

void MyIAPItem::CollectEffect() { collect_ = StartHeldRoutine(Collect()); }

// Sends one counter per pack, kLineSeconds apart, so three packs take about 0.9 seconds. The pause
// is kept even when there is no label to fly to.
engine::Routine MyIAPItem::Collect() {
  MyGameAssistant* assistant = MyGameAssistant::main;
  for (const MyPurchaseManager::ItemPack& pack : itemPack) {
    if (assistant && assistant->diamondLbl) {
      const engine::Vec3 from = buyBtn ? buyBtn->transform().position() : transform().position();
      MyGameAssistant::SpawnCollectionItem(pack.itemID, from, assistant->diamondLbl->position(), collectionEffect,
                                           kFlightSeconds, std::to_string(pack.itemCount), nullptr);
    }
    co_await engine::WaitForSecondsRealtime(kLineSeconds);
  }
}

}  // namespace chipmerge
