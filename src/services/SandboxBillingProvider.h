#pragma once
// Our own store, in the game: a product catalogue with localized prices (content/config/
// sandbox_store.json), a purchase sheet the player confirms or cancels, and a journal of the
// transactions in the data folder (BillingJournal), so every real-money path of the game runs for
// real on a desktop, headless, in tests and in scripts, and nothing is ever charged.
//
// What a confirmed payment does is one setting (the command line's --billing):
//   Ok       paid: the transaction is journaled as purchased, then delivered
//   Cancel   the player leaves the sheet without paying (it closes by itself after a moment)
//   Fail     the payment is declined: a failed transaction
//   Pending  the payment waits for an approval: a deferred transaction, journaled; it is paid at a
//            later connection under Ok
// Cancelling the sheet always delivers a failed transaction ("cancelled").
//
// At every connection the store delivers again each journaled transaction that is paid but not
// finished, as real stores do.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "services/BillingJournal.h"
#include "services/BillingProvider.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

enum class BillingOutcome { Ok, Cancel, Fail, Pending };

// "ok", "cancel", "fail", "pending" (letter case ignored); none for anything else.
std::optional<BillingOutcome> ParseBillingOutcome(std::string_view text);
const char* BillingOutcomeName(BillingOutcome outcome);

// The store's catalogue: per product its title per language name and price text per currency.
struct SandboxCatalogue {
  struct Product {
    std::string id;
    std::map<std::string, std::string> titles;  // "English" -> "Pouch of Diamonds"
    std::map<std::string, std::string> prices;  // "USD" -> "$0.99"
    bool active = true;
  };
  std::vector<Product> products;

  // Throws std::runtime_error naming what is wrong.
  static SandboxCatalogue Parse(std::string_view json, const std::string& source);
  static SandboxCatalogue Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
  const Product* Find(std::string_view id) const;
};

// The purchase sheet and the store's clock. It sits on an object that stays active; `sheet` is what
// shows while a payment waits for the player.
class SandboxBillingSheet : public engine::Component {
 public:
  static constexpr int kSortingOrder = 19000;  // above every page and popup, under an advertisement

  engine::Ref<engine::GameObject> sheet;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> price;
  engine::Ref<engine::Button> confirm;
  engine::Ref<engine::Button> cancel;
  engine::Ref<engine::Button> backKey;  // the device back key cancels

  bool IsShowing() const { return answer_ != nullptr; }
  // Shows the sheet; `answer` gets whether the player confirmed. False at once while another shows.
  void Present(const std::string& productTitle, const std::string& priceText, bool playerCancels,
               std::function<void(bool confirmed)> answer);
  void Confirm();
  void Cancel();
  // Hides the sheet without an answer (its store went away).
  void Dismiss();

  [[nodiscard]] engine::RoutineHandle After(double seconds, std::function<void()> action);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Delay(double seconds, std::function<void()> action);
  void End(bool confirmed);

  std::function<void(bool)> answer_;
  engine::RoutineHandle leave_;
};

class SandboxBillingProvider final : public BillingProvider {
 public:
  static constexpr double kConnectSeconds = 0.3;  // unscaled
  static constexpr double kPaySeconds = 0.5;      // from the confirmation to the transaction
  static constexpr double kLeaveSeconds = 1;      // Cancel: how long the player looks before leaving

  static void SetOutcome(BillingOutcome outcome) { outcome_ = outcome; }
  static BillingOutcome Outcome() { return outcome_; }

  SandboxBillingProvider(SandboxBillingSheet& sheet, BillingJournal journal, SandboxCatalogue catalogue);
  ~SandboxBillingProvider() override;
  SandboxBillingProvider(const SandboxBillingProvider&) = delete;
  SandboxBillingProvider& operator=(const SandboxBillingProvider&) = delete;

  void SetObserver(BillingObserver* observer) override { observer_ = observer; }
  void Connect(std::function<void(bool, const std::string&)> onAnswer) override;
  std::vector<StoreProduct> Products() const override;
  void RequestPayment(const std::string& productId, const std::string& offerId) override;
  void FinishTransaction(const std::string& transactionId) override;

  const BillingJournal& journal() const { return journal_; }

 private:
  static inline BillingOutcome outcome_ = BillingOutcome::Ok;

  void Deliver(const BillingTransaction& transaction);
  void Later(double seconds, std::function<void()> action);
  void Paid(const std::string& productId, const std::string& offerId);
  static BillingTransaction FailedOne(const std::string& productId, const std::string& offerId, std::string error);

  engine::Ref<SandboxBillingSheet> sheet_;
  BillingJournal journal_;
  SandboxCatalogue catalogue_;
  BillingObserver* observer_ = nullptr;
  bool connected_ = false;
  std::vector<engine::RoutineHandle> pending_;  // answers on their way
};

}  // namespace chipmerge
