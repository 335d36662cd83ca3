#pragma once
// Reading the profile from the preferences and writing it back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CurrentUser.h"

namespace chipmerge {

class UserUtils {
 public:
  static constexpr std::string_view userSaveKey = "currentUser";
  // Where a stored profile that cannot be read is kept (a numbered key when that one holds another text).
  static constexpr std::string_view damagedSaveKey = "currentUser.damaged";

  // The stored profile; a new one (with Project's initial power) when none is stored. A stored
  // profile that cannot be read is never dropped: its text is kept under damagedSaveKey and the
  // profile in the preferences' backup file is used, or else a new one; an error is logged either way.
  static std::unique_ptr<CurrentUser> ReadProfileFromDevice();
  // user.Save(): its XML under userSaveKey, then the preferences flushed. False when the flush failed.
  static bool WriteProfileOnDevice(CurrentUser& user);

  // A profile that has never been saved: Project's initial power (also its lifetime total).
  static std::unique_ptr<CurrentUser> NewProfile();
  // The profile's XML: <user id device name score lastlevelIndex><dailyReward/><inventory>…
  static std::string ProfileXml(const CurrentUser& user);
  // What a read profile must hold: the balance and the lifetime total whole numbers of at least 0,
  // every count at least 0. Each entry that does not is set aside on its own
  // (CurrentUser::SetAsideDamaged; a count's text under "inventory/<item number>.damaged") and
  // starts again at 0; the rest of the profile stays.
  static void ValidateValues(CurrentUser& user);
  // The profile of an XML text; null with the reason in error when the text is not one. A number
  // that cannot be read costs only its own entry: it reads as 0 and is described in `unreadable`.
  static std::unique_ptr<CurrentUser> ParseProfile(std::string_view xml, std::string& error,
                                                   std::vector<std::string>* unreadable = nullptr);
};

// The key a damaged text is kept under: `base`, or "base.2", "base.3" … when that one already holds
// another text. `stored` gives the text under a key, none when the key is free.
std::string DamagedTextKey(std::string_view base, const std::string& text,
                           const std::function<std::optional<std::string>(const std::string&)>& stored);

// Decimal int text as ordinary int parsing reads it: optional surrounding white space, an optional
// "+" or "-", digits, in the int range.
bool TryParseDecimalInt(std::string_view text, int& out);

}  // namespace chipmerge
