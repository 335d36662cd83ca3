/*
 * Keeps the unfinished transactions in memory and mirrors them to a JSON file. The constructor
 * loads the file once; after that Add, SetState and Finish change open_ and have Write replace the
 * whole file. The id counter is stored beside the transactions, so ids stay distinct across
 * restarts even after earlier transactions are finished and gone.
 */
#include "services/BillingJournal.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace chipmerge {

namespace {

using Json = nlohmann::json;

// These names are the file format: changing one makes a journal that already holds it unreadable.
const char* StateName(TransactionState state) {
  switch (state) {
    case TransactionState::Purchased: return "purchased";
    case TransactionState::Restored: return "restored";
    case TransactionState::Deferred: return "deferred";
    case TransactionState::Failed: return "failed";
  }
  return "failed";
}

// Searches through StateName so that reading and writing share one spelling. Other text gives
// nullopt, which Read treats as a damaged file.
std::optional<TransactionState> StateOf(const std::string& name) {
  for (TransactionState s : {TransactionState::Purchased, TransactionState::Restored, TransactionState::Deferred})
    if (name == StateName(s)) return s;
  return std::nullopt;
}

}  // namespace

BillingJournal::BillingJournal(std::filesystem::path file) : file_(std::move(file)) { Read(); }

BillingJournal BillingJournal::InDataFolder() { return BillingJournal(engine::DataFolder::Path() / kFileName); }

void BillingJournal::Read() {
  const engine::datafile::ReadResult read = engine::datafile::Read(file_);
  // No file yet, as on a first start: the counter stays at 1 and the list empty.
  if (read.error == ENOENT) return;
  try {
    // Thrown so that an unreadable file takes the same path as a malformed one.
    if (read.error != 0) throw std::runtime_error(std::generic_category().message(read.error));
    const Json root = Json::parse(read.text);
    const long long next = root.at("next").get<long long>();
    // Filled apart from open_, so an error in a later entry can't leave half a list behind.
    std::vector<BillingTransaction> open;
    for (const Json& entry : root.at("open")) {
      BillingTransaction t;
      t.id = entry.at("id").get<std::string>();
      t.productId = entry.at("product").get<std::string>();
      t.offerId = entry.at("offer").get<std::string>();
      const auto state = StateOf(entry.at("state").get<std::string>());
      if (!state) throw std::runtime_error("a transaction in an unknown state");
      t.state = *state;
      open.push_back(std::move(t));
    }
    // Numbering never starts below 1, whatever the file says.
    next_ = std::max(1LL, next);
    open_ = std::move(open);
  } catch (const std::exception& e) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    std::error_code ignored;
    // With the error_code overload a failed rename doesn't throw out of the constructor.
    std::filesystem::rename(file_, aside, ignored);
    engine::Log::Error("sandbox store: " + file_.string() + " cannot be read (" + e.what() +
                       "); it is kept as " + aside.string() + " and the store starts afresh");
  }
}

bool BillingJournal::Write() {
  Json open = Json::array();
  for (const BillingTransaction& t : open_)
    open.push_back({{"id", t.id}, {"product", t.productId}, {"offer", t.offerId}, {"state", StateName(t.state)}});
  const Json root = {{"next", next_}, {"open", open}};
  const std::string error = engine::datafile::ReplaceAtomically(file_, root.dump(1));
  if (error.empty()) return true;
  engine::Log::Error("sandbox store: cannot write " + file_.string() + ": " + error);
  return false;
}

std::optional<BillingTransaction> BillingJournal::Add(const std::string& productId, const std::string& offerId,
                                                      TransactionState state) {
  BillingTransaction t;
  t.id = "sandbox." + std::to_string(next_);
  t.productId = productId;
  t.offerId = offerId;
  t.state = state;
  // Raised before Write so the file holds the next free number: with next_ at 7 the id is
  // sandbox.7 and the file stores 8.
  ++next_;
  open_.push_back(t);
  if (Write()) return t;
  // Only the entry is taken back. The number stays used, so a failed write leaves a gap in the ids
  // and never a repeat.
  open_.pop_back();
  return std::nullopt;
}

void BillingJournal::SetState(const std::string& id, TransactionState state) {
  for (BillingTransaction& t : open_)
    if (t.id == id) t.state = state;
  Write();
}

void BillingJournal::Finish(const std::string& id) {
  const auto before = open_.size();
  std::erase_if(open_, [&](const BillingTransaction& t) { return t.id == id; });
  // An unknown id removes nothing, and the file is left alone.
  if (open_.size() != before) Write();
}

}  // namespace chipmerge
