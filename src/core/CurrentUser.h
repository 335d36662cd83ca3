#pragma once
// The player profile: item counts, the general text store, the power balance, typed data objects.
// Everything lives in memory until Save() writes the profile's XML under the preference
// "currentUser" and flushes the preferences.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/DataField.h"
#include "core/InsertionOrderedMap.h"
#include "core/ItemID.h"
#include "engine/core/Notification.h"

namespace chipmerge {

class CurrentUser;

// The static CurrentUser::main: reads like a pointer; assigning a profile makes it the current one
// (and calls its Initialize()).
class CurrentUserSlot {
 public:
  CurrentUserSlot();
  ~CurrentUserSlot();
  CurrentUserSlot(const CurrentUserSlot&) = delete;
  CurrentUserSlot& operator=(const CurrentUserSlot&) = delete;
  CurrentUserSlot& operator=(std::unique_ptr<CurrentUser> user);
  CurrentUserSlot& operator=(std::nullptr_t);
  CurrentUser* get() const { return user_.get(); }
  // Throws std::logic_error while no profile is loaded, instead of following a null pointer.
  CurrentUser* operator->() const;
  CurrentUser& operator*() const { return *operator->(); }
  explicit operator bool() const { return user_ != nullptr; }

 private:
  std::unique_ptr<CurrentUser> user_;
};

class User {
 public:
  virtual ~User() = default;
  std::string name;
};

// A profile entry read as a number holds text that is not one.
class ProfileValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CurrentUser : public User {
 public:
  // Raised after every change of power, with the new balance.
  static engine::Notification<const BigInteger&> OnChangePower;
  // Raised after every change of an item count, with the item, the count before and the count after.
  static engine::Notification<ItemID, int, int> OnChangeCount;
  static CurrentUserSlot main;
  // Where first-start counts come from (ProfileAssistant's firstStartInventory); none: every count starts at 0.
  static std::function<const std::vector<InitialItem>*()> firstStartInventorySource;

  int score = 0;
  int lastlevelIndex = 0;
  std::string userID;
  std::string hardwareID;  // this device's identifier for a new profile
  InsertionOrderedMap<ItemID, int> inventory;
  InsertionOrderedMap<std::string, std::string> myInventory;
  std::string powerKey = "power";
  std::string totalPower = "totalPower";  // the key of the lifetime total, not the total

  CurrentUser();
  void Initialize() {}

  // --- item counts: user[ItemID::Diamond] reads (creating the entry), = sets, += and -= both ---
  class Count {
   public:
    operator int() const { return user_.GetCount(item_); }  // NOLINT: reads like the count
    Count& operator=(int value) {
      user_.SetCount(item_, value);
      return *this;
    }
    Count& operator+=(int delta) { return *this = user_.GetCount(item_) + delta; }
    Count& operator-=(int delta) { return *this = user_.GetCount(item_) - delta; }

   private:
    friend class CurrentUser;
    Count(CurrentUser& user, ItemID item) : user_(user), item_(item) {}
    CurrentUser& user_;
    ItemID item_;
  };
  // The entry is created (as a read would) before the proxy is handed out.
  Count operator[](ItemID index) {
    GetCount(index);
    return Count(*this, index);
  }
  // A missing entry is first created with the first-start count of its kind (or 0).
  int GetCount(ItemID index);
  // Nothing happens when the count is unchanged; a change raises OnChangeCount.
  void SetCount(ItemID index, int value);

  // --- the text store: user["key"] reads (creating an empty entry), = adds or replaces ---
  class Text {
   public:
    operator std::string() const { return user_.GetText(key_); }  // NOLINT: reads like the text
    const std::string& value() const { return user_.GetText(key_); }
    Text& operator=(std::string value) {
      user_.SetText(key_, std::move(value));
      return *this;
    }
    friend bool operator==(const Text& a, std::string_view b) { return a.value() == b; }

   private:
    friend class CurrentUser;
    Text(CurrentUser& user, std::string key) : user_(user), key_(std::move(key)) {}
    CurrentUser& user_;
    std::string key_;
  };
  Text operator[](std::string key) {
    GetText(key);
    return Text(*this, std::move(key));
  }
  const std::string& GetText(const std::string& key);
  void SetText(const std::string& key, std::string value);
  // Keeps the unreadable text of an entry beside it, under key + ".damaged" (numbered when that
  // holds another text), before the entry is written anew; returns where it went.
  std::string KeepDamagedText(const std::string& key, const std::string& text);
  // An entry that cannot stand as stored: its text is kept aside (KeepDamagedText), an error says
  // `owner`: what is wrong and where the text went, and the entry is written anew as `replacement`.
  void SetAsideDamaged(std::string_view owner, const std::string& key, std::string_view fault, std::string replacement);

  // A missing entry is first stored as "0"; text that is not a decimal int is set aside and reads as 0.
  int GetIntValue(const std::string& key);
  void SetIntValue(const std::string& key, int value);

  // The balance under powerKey ("0" is stored when absent; text that is no whole number is set aside
  // and reads as 0).
  BigInteger power();
  // A value >= 0 is first added to TotalPower; then the balance is stored and OnChangePower raised.
  void power(const BigInteger& value);
  // The lifetime total under the key held in totalPower (stored and read as the balance is).
  BigInteger TotalPower();
  void TotalPower(const BigInteger& value);

  // main's entry as a data object; none when the entry is absent (it is created empty) or empty.
  // Throws DataObjectError when the text does not fit T, std::logic_error without a profile.
  template <class T>
  static std::optional<T> GetDataObject(const std::string& key) {
    const std::string& text = main->GetText(key);
    if (text.empty()) return std::nullopt;
    return FromDataJson<T>(text, "\"" + key + "\"");
  }
  // Stores the object's compact JSON under key in main; does not save.
  template <class T>
  static void SaveDataObject(const std::string& key, const T& object) {
    main->SetText(key, ToDataJson(object));
  }

  // Writes the profile under "currentUser" and flushes the preferences; false when the flush failed
  // (the preferences log why and keep the change for the next flush).
  bool Save();

 private:
  BigInteger ReadAmount(const std::string& key);
};

}  // namespace chipmerge
