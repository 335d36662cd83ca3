#pragma once
// The platform's billing client, as the game uses it: connect, list the store's products with their
// localized prices, request a payment, and finish (consume) a transaction once its contents are
// granted. Transactions reach the observer on the main thread. A store delivers every transaction
// that is paid but not finished again (at the next connection, after a restart too), so a purchase
// interrupted between payment and grant is granted later; the offer id given with the request
// comes back with its transaction for that.
#include <functional>
#include <string>
#include <vector>

namespace chipmerge {

enum class TransactionState { Purchased, Restored, Deferred, Failed };

struct StoreProduct {
  std::string id;
  std::string price;         // the store's localized price text, e.g. "$0.99", "₩1,200"
  std::string currencyCode;  // "USD", "KRW"
  bool active = true;
};

struct BillingTransaction {
  std::string id;         // the store's, unique
  std::string productId;
  std::string offerId;    // what the game asked to be kept with the payment
  TransactionState state = TransactionState::Failed;
  std::string error;      // why a failed one failed
};

class BillingObserver {
 public:
  virtual ~BillingObserver() = default;
  virtual void OnTransactionUpdated(const BillingTransaction& transaction) = 0;
  virtual void OnRestoreTransactionsComplete(bool success) = 0;
};

class BillingProvider {
 public:
  virtual ~BillingProvider() = default;
  // The observer gets every transaction from now on (null: none).
  virtual void SetObserver(BillingObserver* observer) = 0;
  // Answers once with the success, else the error's message.
  virtual void Connect(std::function<void(bool success, const std::string& error)> onAnswer) = 0;
  // The store's products, once connected.
  virtual std::vector<StoreProduct> Products() const = 0;
  // Starts a payment for the product; its transaction reaches the observer.
  virtual void RequestPayment(const std::string& productId, const std::string& offerId) = 0;
  // The transaction's contents were granted: the store forgets it (and does not deliver it again).
  virtual void FinishTransaction(const std::string& transactionId) = 0;
};

}  // namespace chipmerge
