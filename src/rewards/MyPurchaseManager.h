#pragma once
// The shop's offers and the three ways of paying for them: real money through the platform's
// billing (the manager is the billing's transaction observer), a watched advertisement, or an
// in-game price (diamonds or other items, or chips of a level taken from the board). Every way
// grants through the one routine ItemPack::Purchase(packs, action).
//
// A real-money transaction carries the id of its offer. The store delivers a paid transaction
// until it is finished, so one paid just before the game was killed is granted at the next start;
// the ids of granted transactions are kept in the profile ("MyPurchaseManagerGranted", saved with
// the grant), so a transaction delivered again after its grant is finished without a second one.
//
//   MyPurchaseManager::main->PurchaseIap(offer);   // shows the store's purchase sheet
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "services/BillingProvider.h"

namespace chipmerge {

class MyIAPItem;

class MyPurchaseManager : public ComponentAssistant<MyPurchaseManager>, public BillingObserver {
 public:
  static constexpr const char* kPage = "Shop";
  static constexpr const char* kTable = "shop_offers";  // content/tables/shop_offers.json
  static constexpr const char* kGrantedKey = "MyPurchaseManagerGranted";
  static constexpr size_t kGrantedKept = 64;  // the newest ids kept; stores deliver again only recent ones
  static constexpr const char* kNoProductLog = "You don't have any   products set.  ";

  enum class PurchaseType { IAP = 0, RewardedVideo = 1, SoftCurrency = 2 };

  struct ItemPack {
    ItemID itemID = ItemID::Diamond;
    int itemCount = 0;
    ItemPack Clone() const { return *this; }

    // Pays the price (inventory of costType, or with costType Chip `cost` chips of level subIndex
    // from the board) and grants; `action` gets whether it was paid.
    static void Purchase(const std::vector<ItemPack>& packs, ItemID costType, int cost,
                         const std::function<void(bool)>& action, int subIndex);
    // Grants every line in order, calls action(true), saves the profile, refreshes the counters.
    static void Purchase(const std::vector<ItemPack>* packs, const std::function<void(bool)>& action);
  };

  struct PurchaseData {
    std::string ProductId;
    std::string Price;
    std::string PriceCurrencyCode;
  };

  // One offer of the shop, as the table lists it.
  struct Offer {
    std::string id;
    std::string title;  // phrase key
    PurchaseType pType = PurchaseType::SoftCurrency;
    std::string pid;
    ItemID costType = ItemID::Diamond;
    int costCount = 0;
    int subIndex = -1;
    std::vector<ItemPack> itemPack;
  };

  // --- configuration (the scene's) ---
  std::vector<Offer> offers;  // the table's when the scene gives none
  std::function<std::unique_ptr<BillingProvider>()> obtainClient;

  // --- state ---
  std::unique_ptr<BillingProvider> billing;
  std::vector<PurchaseData> lPurchaseData;
  bool IsInAppsAPIAvalible = false;
  engine::Notification<> onInitalize;  // the product list is (again) known
  bool isProcess = false;
  engine::Ref<MyIAPItem> processitem;
  std::vector<ItemPack> processItemPack;

  // The offers of content/tables/shop_offers.json; none (logged) when it cannot be read.
  static std::vector<Offer> LoadOffers();
  const Offer* FindOffer(const std::string& id) const;
  const PurchaseData* FindProduct(const std::string& productId) const;
  void PurchaseIap(MyIAPItem& item);

  void OnTransactionUpdated(const BillingTransaction& transaction) override;
  void OnRestoreTransactionsComplete(bool) override {}

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void FillProducts();
  std::vector<std::string> GrantedIds() const;
  void RememberGranted(const std::string& id);
};

}  // namespace chipmerge
