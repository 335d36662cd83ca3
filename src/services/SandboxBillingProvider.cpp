/*
 * Sells the products of a catalogue file inside the game: a sheet asks the player, delayed
 * routines supply the waits, and a journal records the transactions. Connect must answer first; it
 * opens the store and delivers what an earlier run left open. RequestPayment then checks the
 * product, shows the sheet and, after a confirmation and a delay, reports a paid, deferred or
 * failed transaction to the observer. Payments enter the journal before they are reported, and
 * FinishTransaction closes them.
 */
#include "services/SandboxBillingProvider.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolders.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

using Json = nlohmann::json;

constexpr const char* kButtonSound = "UIButton";

// The currency the sandbox prices in: the one of the language the game speaks.
const char* Currency() { return LocalizationAssistant::IsKorean ? "KRW" : "USD"; }

}  // namespace

// Matches against BillingOutcomeName, so "Pending" is lowered to "pending" and found. A new
// outcome must be added to this list too, or its name will not parse.
std::optional<BillingOutcome> ParseBillingOutcome(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (BillingOutcome o : {BillingOutcome::Ok, BillingOutcome::Cancel, BillingOutcome::Fail, BillingOutcome::Pending})
    if (lower == BillingOutcomeName(o)) return o;
  return std::nullopt;
}

const char* BillingOutcomeName(BillingOutcome outcome) {
  switch (outcome) {
    case BillingOutcome::Ok: return "ok";
    case BillingOutcome::Cancel: return "cancel";
    case BillingOutcome::Fail: return "fail";
    case BillingOutcome::Pending: return "pending";
  }
  return "ok";
}

// ---------------------------------------------------------------- the catalogue

SandboxCatalogue SandboxCatalogue::Parse(std::string_view json, const std::string& source) {
  SandboxCatalogue out;
  try {
    const Json root = Json::parse(json);
    // One bad entry rejects the whole catalogue: at() throws for a missing key and get() for a
    // wrong type.
    for (const Json& entry : root.at("products")) {
      Product p;
      p.id = entry.at("id").get<std::string>();
      p.titles = entry.at("title").get<std::map<std::string, std::string>>();
      p.prices = entry.at("price").get<std::map<std::string, std::string>>();
      // A product that does not mention "active" is on sale.
      p.active = entry.value("active", true);
      // Products and RequestPayment fall back to the English title and the USD price through at(),
      // which would throw in the middle of a sale if either were absent.
      if (p.id.empty() || !p.titles.contains("English") || !p.prices.contains("USD"))
        throw std::runtime_error("a product needs an id, an English title and a USD price");
      out.products.push_back(std::move(p));
    }
  } catch (const Json::exception& e) {
    // The library's exceptions do not derive from std::runtime_error, so both kinds are caught,
    // each gaining the source's name in front.
    throw std::runtime_error(source + ": " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(source + ": " + e.what());
  }
  return out;
}

SandboxCatalogue SandboxCatalogue::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::filesystem::path SandboxCatalogue::DefaultFile() {
  return engine::ContentFolder() / "config" / "sandbox_store.json";
}

// The pointer leads into products and holds only while that vector is unchanged. With duplicate
// ids the first entry wins; an unknown id gives null.
const SandboxCatalogue::Product* SandboxCatalogue::Find(std::string_view id) const {
  for (const Product& p : products)
    if (p.id == id) return &p;
  return nullptr;
}

// ---------------------------------------------------------------- the sheet

void SandboxBillingSheet::Awake() {
  if (engine::GameObject* shown = sheet.get()) shown->SetActive(false);
}

void SandboxBillingSheet::OnEnable() {
  if (engine::Button* b = confirm.get()) Listen(b->onClick, [this] {
    AudioAssistant::Shot(kButtonSound);
    Confirm();
  });
  if (engine::Button* b = cancel.get()) Listen(b->onClick, [this] {
    AudioAssistant::Shot(kButtonSound);
    Cancel();
  });
  // The back key counts as a refusal and, unlike the two buttons, plays no sound.
  if (engine::Button* b = backKey.get()) Listen(b->onClick, [this] { Cancel(); });
}

void SandboxBillingSheet::OnDestroy() { answer_ = nullptr; }

void SandboxBillingSheet::Present(const std::string& productTitle, const std::string& priceText, bool playerCancels,
                                  std::function<void(bool)> answer) {
  // A sheet that is busy or absent answers false before Present returns, and the payment already
  // on it stays as it was.
  if (IsShowing() || !sheet) {
    if (answer) answer(false);
    return;
  }
  answer_ = answer ? std::move(answer) : [](bool) {};
  if (engine::Label* label = title.get()) label->text = productTitle;
  if (engine::Label* label = price.get()) label->text = priceText;
  sheet->SetActive(true);
  // The handle is kept so that Dismiss can stop the timer; left running, it could cancel a later
  // payment.
  if (playerCancels) leave_ = After(SandboxBillingProvider::kLeaveSeconds, [this] { Cancel(); });
}

void SandboxBillingSheet::Confirm() {
  if (IsShowing()) End(true);
}

void SandboxBillingSheet::Cancel() {
  if (IsShowing()) End(false);
}

// Closes the sheet without answering. End relies on this too, after taking the answer out for
// itself.
void SandboxBillingSheet::Dismiss() {
  answer_ = nullptr;
  leave_.Stop();
  if (engine::GameObject* shown = sheet.get()) shown->SetActive(false);
}

void SandboxBillingSheet::End(bool confirmed) {
  // Taken out first because Dismiss clears answer_, and called last so that the sheet is already
  // closed when the callback runs.
  std::function<void(bool)> answer = std::move(answer_);
  Dismiss();
  if (answer) answer(confirmed);
}

engine::RoutineHandle SandboxBillingSheet::After(double seconds, std::function<void()> action) {
  return StartHeldRoutine(Delay(seconds, std::move(action)));
}

// Taking the action by value keeps it alive in the coroutine for the length of the wait.
engine::Routine SandboxBillingSheet::Delay(double seconds, std::function<void()> action) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (action) action();
}

// ---------------------------------------------------------------- the store

SandboxBillingProvider::SandboxBillingProvider(SandboxBillingSheet& sheet, BillingJournal journal,
                                               SandboxCatalogue catalogue)
    : sheet_(&sheet), journal_(std::move(journal)), catalogue_(std::move(catalogue)) {}

SandboxBillingProvider::~SandboxBillingProvider() {
  // The waiting actions and the sheet's answer all hold this store's address, so both are dropped
  // here without being called.
  pending_.clear();  // no answer arrives after the store is gone
  if (SandboxBillingSheet* sheet = sheet_.get()) sheet->Dismiss();
}

void SandboxBillingProvider::Later(double seconds, std::function<void()> action) {
  SandboxBillingSheet* sheet = sheet_.get();
  // Without a sheet there is no clock and the action is dropped unrun, which is why Connect tests
  // the sheet itself and answers with a failure.
  if (!sheet) return;
  std::erase_if(pending_, [](const engine::RoutineHandle& h) { return !h.Running(); });
  pending_.push_back(sheet->After(seconds, std::move(action)));
}

void SandboxBillingProvider::Deliver(const BillingTransaction& transaction) {
  if (observer_) observer_->OnTransactionUpdated(transaction);
}

// The id stays unset, because a failure gets no journal entry and there is nothing to finish.
BillingTransaction SandboxBillingProvider::FailedOne(const std::string& productId, const std::string& offerId,
                                                     std::string error) {
  BillingTransaction t;
  t.productId = productId;
  t.offerId = offerId;
  t.state = TransactionState::Failed;
  t.error = std::move(error);
  return t;
}

void SandboxBillingProvider::Connect(std::function<void(bool, const std::string&)> onAnswer) {
  if (!sheet_) {
    if (onAnswer) onAnswer(false, "the sandbox store has no purchase sheet");
    return;
  }
  Later(kConnectSeconds, [this, onAnswer = std::move(onAnswer)] {
    // Raised before the answer, so the callback can already list products or request a payment.
    // The caller also hears that the store is open before any old transaction arrives.
    connected_ = true;
    if (onAnswer) onAnswer(true, {});
    // What was paid and never finished comes again; an approval that came meanwhile is paid now.
    std::vector<BillingTransaction> open = journal_.Open();
    // The loop walks its own vector, so an observer may finish transactions while it runs.
    for (BillingTransaction& t : open) {
      // With the outcome Ok a deferred entry becomes Purchased, is stored as such and then
      // delivered; with Pending it stays deferred and is not reported again.
      if (t.state == TransactionState::Deferred && Outcome() == BillingOutcome::Ok) {
        t.state = TransactionState::Purchased;
        journal_.SetState(t.id, t.state);
      }
      if (t.state != TransactionState::Deferred) Deliver(t);
    }
  });
}

std::vector<StoreProduct> SandboxBillingProvider::Products() const {
  std::vector<StoreProduct> out;
  if (!connected_) return out;
  const std::string currency = Currency();
  for (const SandboxCatalogue::Product& p : catalogue_.products) {
    const auto price = p.prices.find(currency);
    const bool local = price != p.prices.end();
    // Price and currency fall back together: a product with only a USD price is listed in USD even
    // when the game speaks Korean, so an amount never carries the wrong currency.
    out.push_back({p.id, local ? price->second : p.prices.at("USD"), local ? currency : "USD", p.active});
  }
  return out;
}

void SandboxBillingProvider::RequestPayment(const std::string& productId, const std::string& offerId) {
  SandboxBillingSheet* sheet = sheet_.get();
  const SandboxCatalogue::Product* product = catalogue_.Find(productId);
  // These refusals reach the observer before RequestPayment returns, so a caller must be ready for
  // the result by then.
  if (!connected_ || !sheet || !product || !product->active) {
    Deliver(FailedOne(productId, offerId, "the store does not sell " + productId));
    return;
  }
  // Present would refuse as well, but its false answer would be reported as "cancelled"; testing
  // here gives the real reason.
  if (sheet->IsShowing()) {
    Deliver(FailedOne(productId, offerId, "another payment is waiting for the player"));
    return;
  }
  const auto title = product->titles.find(LanguageName(LocalizationAssistant::main
                                                           ? LocalizationAssistant::main->current_language
                                                           : Language::English));
  const std::string priceText =
      product->prices.contains(Currency()) ? product->prices.at(Currency()) : product->prices.at("USD");
  // Fixed when the payment is requested, so changing the setting while the sheet is open does not
  // alter this purchase.
  const BillingOutcome outcome = Outcome();
  sheet->Present(title != product->titles.end() ? title->second : product->titles.at("English"), priceText,
                 outcome == BillingOutcome::Cancel, [this, productId, offerId, outcome](bool confirmed) {
                   if (!confirmed) {
                     Deliver(FailedOne(productId, offerId, "cancelled"));
                     return;
                   }
                   // The ids are captured by value, since the caller's strings may be gone when
                   // this runs.
                   Later(kPaySeconds, [this, productId, offerId, outcome] {
                     if (outcome == BillingOutcome::Fail) {
                       Deliver(FailedOne(productId, offerId, "the payment was declined"));
                     } else if (outcome == BillingOutcome::Pending) {
                       // The entry waits in the journal until a Connect made while the outcome is
                       // Ok turns it into a purchase.
                       if (auto t = journal_.Add(productId, offerId, TransactionState::Deferred)) Deliver(*t);
                     } else {
                       // Also reached with the outcome Cancel, when the player confirms before the
                       // timer closes the sheet.
                       Paid(productId, offerId);
                     }
                   });
                 });
}

void SandboxBillingProvider::Paid(const std::string& productId, const std::string& offerId) {
  // Recorded before it is delivered: if the game stops in between, the next Connect finds the
  // entry and delivers it. Without an entry that would be impossible, so the payment is reported
  // as failed.
  std::optional<BillingTransaction> t = journal_.Add(productId, offerId, TransactionState::Purchased);
  if (!t) {
    Deliver(FailedOne(productId, offerId, "the store could not record the payment; nothing was charged"));
    return;
  }
  Deliver(*t);
}

// To be called once the goods are granted; finishing earlier would give up the repeat delivery
// that covers an interrupted grant.
void SandboxBillingProvider::FinishTransaction(const std::string& transactionId) { journal_.Finish(transactionId); }

}  // namespace chipmerge
