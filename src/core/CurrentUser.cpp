/*
 * Keeps a player's counts, texts and amounts in memory and tells listeners when a count or the
 * balance changes. Counts are ints in inventory; whole numbers read by key and the power amounts
 * are decimal text in myInventory, parsed afresh on each read. Text that does not parse goes
 * through SetAsideDamaged, so the stored original survives while the entry restarts at "0". Reads
 * can therefore write too: a missing entry is created by the first read.
 */
#include "core/CurrentUser.h"

#include "core/UserUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferencesFile.h"

namespace chipmerge {

engine::Notification<const BigInteger&> CurrentUser::OnChangePower;
engine::Notification<ItemID, int, int> CurrentUser::OnChangeCount;
CurrentUserSlot CurrentUser::main;
std::function<const std::vector<InitialItem>*()> CurrentUser::firstStartInventorySource;

CurrentUserSlot::CurrentUserSlot() = default;
CurrentUserSlot::~CurrentUserSlot() = default;

// The new profile is in the slot before Initialize runs; the one it replaces is destroyed, so
// pointers taken from get() dangle. A null profile just empties the slot.
CurrentUserSlot& CurrentUserSlot::operator=(std::unique_ptr<CurrentUser> user) {
  user_ = std::move(user);
  if (user_) user_->Initialize();
  return *this;
}

CurrentUserSlot& CurrentUserSlot::operator=(std::nullptr_t) {
  user_.reset();
  return *this;
}

CurrentUser* CurrentUserSlot::operator->() const {
  if (!user_) throw std::logic_error("no profile is loaded (CurrentUser::main is empty)");
  return user_.get();
}

CurrentUser::CurrentUser() : hardwareID(engine::Application::deviceUniqueIdentifier()) {}

int CurrentUser::GetCount(ItemID index) {
  if (const int* count = inventory.Find(index)) return *count;
  int initial = 0;
  if (firstStartInventorySource) {
    if (const std::vector<InitialItem>* items = firstStartInventorySource()) {
      for (const InitialItem& item : *items)
        if (item.type == index) {
          initial = item.initialCount;
          break;
        }
    }
  }
  // The count is stored even when it is 0, so the first-start list is asked once per item and
  // later changes to it leave this profile alone.
  return inventory.GetOrAdd(index, initial);
}

void CurrentUser::SetCount(ItemID index, int value) {
  // Creates a missing entry first, so with a first-start count of 5, setting 5 raises nothing and
  // setting 7 reports 5 and 7.
  const int before = GetCount(index);
  if (before == value) return;
  inventory.Set(index, value);
  OnChangeCount.Invoke(index, before, value);
}

const std::string& CurrentUser::GetText(const std::string& key) { return myInventory.GetOrAdd(key, std::string()); }

void CurrentUser::SetText(const std::string& key, std::string value) { myInventory.Set(key, std::move(value)); }

std::string CurrentUser::KeepDamagedText(const std::string& key, const std::string& text) {
  // Looks with Find, so trying a key does not create an entry for it.
  const std::string kept = DamagedTextKey(key + ".damaged", text, [this](const std::string& k) {
    const std::string* there = myInventory.Find(k);
    return there ? std::optional<std::string>(*there) : std::nullopt;
  });
  SetText(kept, text);
  return kept;
}

void CurrentUser::SetAsideDamaged(std::string_view owner, const std::string& key, std::string_view fault,
                                  std::string replacement) {
  // A copy, as GetText returns a reference into the store, and the entry it refers to is
  // overwritten below.
  const std::string text = GetText(key);
  const std::string kept = KeepDamagedText(key, text);
  engine::Log::Error(std::string(owner) + ": the profile entry \"" + key + "\" " + std::string(fault) +
                     "; it is kept under \"" + kept + "\" and starts again as \"" + replacement + "\"");
  SetText(key, std::move(replacement));
}

int CurrentUser::GetIntValue(const std::string& key) {
  const std::string& text = myInventory.GetOrAdd(key, "0");
  int value = 0;
  if (TryParseDecimalInt(text, value)) return value;
  SetAsideDamaged("Profile", key, "holds \"" + engine::preferences_file::Printable(text) + "\", not a whole number", "0");
  return 0;
}

void CurrentUser::SetIntValue(const std::string& key, int value) { SetText(key, std::to_string(value)); }

BigInteger CurrentUser::ReadAmount(const std::string& key) {
  const std::string& text = myInventory.GetOrAdd(key, "0");
  if (std::optional<BigInteger> amount = BigInteger::TryParse(text)) return *std::move(amount);
  SetAsideDamaged("Profile", key, "holds \"" + engine::preferences_file::Printable(text) + "\", not a whole number", "0");
  return BigInteger(0);
}

BigInteger CurrentUser::power() { return ReadAmount(powerKey); }

void CurrentUser::power(const BigInteger& value) {
  if (value.Sign() >= 0) TotalPower(TotalPower() + value);
  SetText(powerKey, value.ToString());
  // Raised after the store, so a listener calling power() already gets the new balance.
  OnChangePower.Invoke(value);
}

BigInteger CurrentUser::TotalPower() { return ReadAmount(totalPower); }

void CurrentUser::TotalPower(const BigInteger& value) { SetText(totalPower, value.ToString()); }

bool CurrentUser::Save() { return UserUtils::WriteProfileOnDevice(*this); }

}  // namespace chipmerge
