// The stored profile XML, with every value the game reads out of it: counts, amounts, whole
// numbers, time stamps and data objects (each with the class the game reads its key with). Any
// text either reads as a profile or is refused; a read profile is written as XML that reads back
// to the same profile.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "board/ChipManager.h"
#include "board/SlotData.h"
#include "boosters/PermanentBooster.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/UserUtils.h"
#include "engine/platform/DateTime.h"
#include "rewards/MissionManager.h"

namespace {

using namespace chipmerge;

template <class T>
void ReadDataObject(const std::string& key) {
  try {
    CurrentUser::GetDataObject<T>(key);
  } catch (const DataObjectError&) {
  }
}

// A data object entry read with the class the game reads it with; false for other keys.
bool ReadAsDataObject(const std::string& key) {
  if (key == ChipManager::kSaveKey) ReadDataObject<ChipManager::SaveData>(key);
  else if (key == ChipManager::kChipLevelSKey) ReadDataObject<std::vector<int>>(key);
  else if (key.starts_with("Slot_")) ReadDataObject<SlotData>(key);
  else if (key == PermanentBooster::kPowerSaveKey || key == PermanentBooster::kOfflineEarnSaveKey)
    ReadDataObject<BoostData>(key);
  else if (key == MissionManager::kSaveKey) ReadDataObject<std::vector<MissionData>>(key);
  else return false;
  return true;
}

// Reads every entry the way the game reads its entries: data objects with their classes, the
// others as whole numbers and as time stamps; then the balances and the counts.
void ReadEveryValue(CurrentUser& user) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : user.myInventory) keys.push_back(key);
  for (const std::string& key : keys) {
    if (ReadAsDataObject(key)) continue;
    user.GetIntValue(key);
    engine::DateTime::FromTicksText(user.GetText(key), engine::DateTimeKind::Utc);
  }
  user.power();
  user.TotalPower();
  std::vector<ItemID> items;
  for (const auto& [item, count] : user.inventory) items.push_back(item);
  for (ItemID item : items) user[item] += 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::UsePrivateDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::unique_ptr<CurrentUser> user = UserUtils::ParseProfile(fuzz::AsText(data, size), error);
  if (!user) return 0;
  const std::string written = UserUtils::ProfileXml(*user);

  std::unique_ptr<CurrentUser> back = UserUtils::ParseProfile(written, error);
  if (!back) fuzz::Broken("a written profile does not read: " + error, written);
  if (UserUtils::ProfileXml(*back) != written) fuzz::Broken("a written profile reads back different", written);

  CurrentUser::main = std::move(user);
  ReadEveryValue(*CurrentUser::main);
  CurrentUser::main = nullptr;
  return 0;
}
