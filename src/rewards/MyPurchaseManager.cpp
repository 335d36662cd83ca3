/*
 * Loads the shop's offers, talks to the store and grants what was paid for. Soft-currency prices
 * are checked and taken in one ItemPack::Purchase overload, which then calls the other to grant,
 * save and play the sound. Store purchases take two steps: PurchaseIap notes the item and its
 * contents and requests payment, and OnTransactionUpdated grants them later. isProcess admits one
 * request at a time, and the list of granted ids in the profile keeps a repeated transaction from
 * paying twice.
 */
#include "rewards/MyPurchaseManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/BoardScriptVerbs.h"
#include "board/Chip.h"
#include "board/ItemCounter.h"
#include "board/Slot.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rewards/ItemGrant.h"
#include "rewards/MyIAPItem.h"
#include "rewards/PrizeTable.h"
#include "services/TamselAnalytics.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {

using Json = nlohmann::json;

// Throws on an unknown name, with the offer's place in the message; a missing key throws as well,
// from the JSON library.
ItemID ItemNamed(const Json& entry, const std::string& where) {
  const auto item = ItemIDFromName(entry.at("item").get<std::string>());
  if (!item) throw std::runtime_error(where + ": unknown item " + entry.at("item").dump());
  return *item;
}

// All or nothing: an error in one offer leaves the loop as an exception, and LoadOffers then
// returns an empty list instead of the offers read so far.
std::vector<MyPurchaseManager::Offer> ParseOffers(const std::string& text, const std::string& source) {
  std::vector<MyPurchaseManager::Offer> out;
  const Json root = Json::parse(text);
  for (const Json& entry : root.at("offers")) {
    MyPurchaseManager::Offer offer;
    offer.id = entry.at("id").get<std::string>();
    const std::string where = source + " offer " + offer.id;
    offer.title = entry.at("title").get<std::string>();
    const std::string pay = entry.at("pay").get<std::string>();
    if (pay == "IAP") {
      offer.pType = MyPurchaseManager::PurchaseType::IAP;
      offer.pid = entry.at("product").get<std::string>();
    } else if (pay == "RewardedVideo") {
      offer.pType = MyPurchaseManager::PurchaseType::RewardedVideo;
    } else if (pay == "SoftCurrency") {
      offer.pType = MyPurchaseManager::PurchaseType::SoftCurrency;
      const Json& cost = entry.at("cost");
      offer.costType = ItemNamed(cost, where);
      offer.costCount = cost.at("count").get<int>();
      // A price in chips must say which level of chip is taken; for other currencies the key is
      // not read.
      if (offer.costType == ItemID::Chip) offer.subIndex = cost.at("level").get<int>();
    } else {
      throw std::runtime_error(where + ": unknown way of paying \"" + pay + "\"");
    }
    for (const Json& line : entry.at("contents"))
      offer.itemPack.push_back({ItemNamed(line, where), line.at("count").get<int>()});
    out.push_back(std::move(offer));
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- paying and granting

void MyPurchaseManager::ItemPack::Purchase(const std::vector<ItemPack>* packs, const std::function<void(bool)>& action) {
  // A null list grants nothing, yet the callback and the save below still run.
  // OnTransactionUpdated relies on this when no offer matches, as the id it has just remembered is
  // saved here.
  if (packs)
    for (const ItemPack& pack : *packs) {
      const Ledger::Account account("purchases");
      GrantItem(pack.itemID, pack.itemCount, ChipBoxCap::LastAdsLevel);
      ItemCounter::RefreshAll();
    }
  // Runs before the save, so changes the callback makes to the profile are saved along with the
  // grant.
  if (action) action(true);
  if (CurrentUser::main) CurrentUser::main->Save();
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("Buy");
}

void MyPurchaseManager::ItemPack::Purchase(const std::vector<ItemPack>& packs, ItemID costType, int cost,
                                           const std::function<void(bool)>& action, int subIndex) {
  const auto refuse = [&action] {
    if (action) action(false);
  };
  // A price of 0 is allowed. A negative one would raise the balance, since have - (-5) is have +
  // 5.
  if (!CurrentUser::main || cost < 0) return refuse();
  if (costType == ItemID::Chip) {
    std::vector<Slot*> holding;
    // Only chips of exactly this level, in slots that are ready, count as money.
    for (Slot* slot : Slot::all)
      if (slot->chip && slot->isReady && slot->chip->level() == subIndex) holding.push_back(slot);
    // Tested before the first chip is removed, so a refusal leaves the board untouched.
    if (subIndex < 0 || static_cast<int>(holding.size()) < cost) return refuse();
    for (int taken = 0; taken < cost; ++taken) {
      // With 5 matching slots and a cost of 2, the first draw is among 5 and the second among 4.
      // Erasing the drawn slot keeps it from being drawn twice.
      const size_t pick = engine::Random::Below(holding.size());
      holding[pick]->RemoveChip();
      holding.erase(holding.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  } else {
    const int have = CurrentUser::main->GetCount(costType);
    // Nothing is taken on refusal; with 30 in hand and a price of 20, 10 remain.
    if (have < cost) return refuse();
    CurrentUser::main->SetCount(costType, have - cost);
  }
  // The price is gone by now, so the shared grant reports true to the callback.
  Purchase(&packs, action);
}

// ---------------------------------------------------------------- the manager

std::vector<MyPurchaseManager::Offer> MyPurchaseManager::LoadOffers() {
  const std::filesystem::path file = PrizeTable::File(kTable);
  try {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseOffers(text.str(), file.string());
  } catch (const std::exception& e) {
    engine::Log::Error("MyPurchaseManager: " + file.string() + ": " + e.what() + "; the shop offers nothing");
  }
  return {};
}

void MyPurchaseManager::Awake() {
  // Offers that were set beforehand are kept; the table is read only into an empty list.
  if (offers.empty()) offers = LoadOffers();
}

void MyPurchaseManager::Start() {
  if (!obtainClient) return;
  billing = obtainClient();
  if (!billing) return;
  // Registered before connecting, so a transaction reported while the connection is being made
  // already finds its observer.
  billing->SetObserver(this);
  billing->Connect([this](bool success, const std::string& error) {
    if (!success) {
      engine::Log::Warning("MyPurchaseManager: the store is not available: " + error);
      return;
    }
    // Set before FillProducts, because that raises onInitalize and the shop rows check this flag
    // in their handlers.
    IsInAppsAPIAvalible = true;
    FillProducts();
  });
}

void MyPurchaseManager::OnEnable() {
  // Prices are the store's localized texts: asked again in the new language.
  Listen(LocalizationAssistant::OnChangeLanaguge, [this](Language) {
    if (IsInAppsAPIAvalible) FillProducts();
  });
}

void MyPurchaseManager::OnDestroy() {
  // Detached before the client is let go, so it does not call back into a destroyed manager.
  if (billing) billing->SetObserver(nullptr);
  billing.reset();
}

// Needs a connected client: both callers get here only after Connect has succeeded. The refill
// invalidates pointers FindProduct gave out earlier, and onInitalize tells the rows to look again.
void MyPurchaseManager::FillProducts() {
  lPurchaseData.clear();
  for (const StoreProduct& product : billing->Products())
    lPurchaseData.push_back({product.id, product.price, product.currencyCode});
  onInitalize.Invoke();
}

const MyPurchaseManager::Offer* MyPurchaseManager::FindOffer(const std::string& id) const {
  for (const Offer& offer : offers)
    if (offer.id == id) return &offer;
  return nullptr;
}

const MyPurchaseManager::PurchaseData* MyPurchaseManager::FindProduct(const std::string& productId) const {
  for (const PurchaseData& data : lPurchaseData)
    if (data.ProductId == productId) return &data;
  return nullptr;
}

void MyPurchaseManager::PurchaseIap(MyIAPItem& item) {
  // Clicks are ignored while a panel animates or a payment is under way; isProcess stays up until
  // OnTransactionUpdated reports something.
  if (CPanel::uiAnimation > 0 || isProcess) return;
  isProcess = true;
  processitem = nullptr;
  processItemPack.clear();
  bool listed = false;
  if (billing && IsInAppsAPIAvalible)
    for (const StoreProduct& product : billing->Products())
      if (product.active && product.id == item.pid) listed = true;
  if (!listed) {
    engine::Log::Info(std::string(kNoProductLog) + item.pid);
    isProcess = false;  // nothing is in flight, so nothing would ever clear it
    return;
  }
  // Noted before the request, so an answer that comes during the call already finds them. The
  // contents are copied, which fixes what was bought at the moment of the click.
  processitem = &item;
  processItemPack = item.itemPack;
  billing->RequestPayment(item.pid, item.offerId);
}

// Reads the remembered transaction ids, oldest first. Damaged text is set aside under another key
// and this one is emptied, so the next call starts from an empty list.
std::vector<std::string> MyPurchaseManager::GrantedIds() const {
  std::vector<std::string> ids;
  if (!CurrentUser::main) return ids;
  const std::string text = CurrentUser::main->GetText(kGrantedKey);
  if (text.empty()) return ids;
  try {
    ids = Json::parse(text).get<std::vector<std::string>>();
  } catch (const Json::exception&) {
    const std::string kept = CurrentUser::main->KeepDamagedText(kGrantedKey, text);
    engine::Log::Warning(std::string("MyPurchaseManager: \"") + kGrantedKey + "\" is not a list of transactions; it is kept under \"" +
                         kept + "\" and starts empty");
    CurrentUser::main->SetText(kGrantedKey, "");
  }
  return ids;
}

void MyPurchaseManager::RememberGranted(const std::string& id) {
  if (!CurrentUser::main) return;
  std::vector<std::string> ids = GrantedIds();
  ids.push_back(id);
  // Drops from the front, so the newest kGrantedKept ids stay; with one id too many, just the
  // oldest goes.
  if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
  CurrentUser::main->SetText(kGrantedKey, Json(ids).dump());
}

void MyPurchaseManager::OnTransactionUpdated(const BillingTransaction& transaction) {
  isProcess = false;
  switch (transaction.state) {
    case TransactionState::Purchased:
    case TransactionState::Restored: {
      const std::vector<std::string> granted = GrantedIds();
      // A transaction already in the list is not granted again but is still finished below.
      if (std::find(granted.begin(), granted.end(), transaction.id) == granted.end()) {
        // The offer that was paid for: the one in flight, or, for a transaction of an earlier run,
        // the offer its id names.
        const Offer* offer = FindOffer(transaction.offerId);
        // Matched by offer id, since the update may belong to another purchase than the one noted.
        // The contents copied at the click take precedence over the table's.
        const bool inFlight = processitem && processitem->offerId == transaction.offerId;
        const std::vector<ItemPack>* packs = inFlight ? &processItemPack : offer ? &offer->itemPack : nullptr;
        if (!packs) engine::Log::Error("MyPurchaseManager: a paid transaction names no offer: " + transaction.offerId);
        RememberGranted(transaction.id);  // saved with the grant, in the same save
        ItemPack::Purchase(packs, nullptr);
        TamselAnalytics::Event("Purchase", std::vector<std::string>{"Offer:" + transaction.offerId,
                                                                    "Product:" + transaction.productId});
        if (inFlight) processitem->CollectEffect();
      }
      // Finished only after the grant was saved. If the run ends in between and the transaction is
      // delivered again, its id is already in the list.
      if (billing) billing->FinishTransaction(transaction.id);
      break;
    }
    case TransactionState::Failed:
      engine::Log::Info("MyPurchaseManager: a purchase of " + transaction.productId + " did not go through: " +
                        transaction.error);
      // A failure without an id leaves nothing to finish.
      if (billing && !transaction.id.empty()) billing->FinishTransaction(transaction.id);
      break;
    // Neither granted nor finished. The in-flight data is cleared below all the same, so a later
    // Purchased update finds its contents through FindOffer.
    case TransactionState::Deferred:
      break;
  }
  // Cleared last, because packs may point at processItemPack while the grant runs.
  processitem = nullptr;
  processItemPack.clear();
}

}  // namespace chipmerge
