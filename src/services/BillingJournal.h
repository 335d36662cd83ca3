#pragma once
// The sandbox store's own record of its transactions, a file in the data folder
// ("sandbox-store.json") replaced atomically on every change, so a transaction paid before a
// crash or a kill is still there, paid and unfinished, at the next start.
//
// A file that cannot be read is set aside as sandbox-store.json.damaged (never deleted) and the
// store starts with an empty record; the game goes on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/BillingProvider.h"

namespace chipmerge {

class BillingJournal {
 public:
  static constexpr const char* kFileName = "sandbox-store.json";

  explicit BillingJournal(std::filesystem::path file);
  // The data folder's journal.
  static BillingJournal InDataFolder();

  // A new transaction, written before it is returned. None when it could not be written (the
  // disk is full, say): then nothing was paid.
  std::optional<BillingTransaction> Add(const std::string& productId, const std::string& offerId,
                                        TransactionState state);
  // Paid or pending, not yet finished, oldest first.
  const std::vector<BillingTransaction>& Open() const { return open_; }
  void SetState(const std::string& id, TransactionState state);
  void Finish(const std::string& id);

 private:
  void Read();
  bool Write();

  std::filesystem::path file_;
  long long next_ = 1;
  std::vector<BillingTransaction> open_;
};

}  // namespace chipmerge
