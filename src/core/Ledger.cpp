#include "core/Ledger.h"

namespace chipmerge {

namespace {
const char* open = nullptr;  // everything runs on the main thread
}  // namespace

Ledger::Account::Account(const char* name) {
  if (open) return;
  open = name;
  opened_ = true;
}

Ledger::Account::~Account() {
  if (opened_) open = nullptr;
}

const char* Ledger::Current() { return open ? open : kUnnamed; }

}  // namespace chipmerge
