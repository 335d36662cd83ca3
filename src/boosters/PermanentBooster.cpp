/*
 * Keeps two level counters, pays for their steps with chips taken off the board and serves the
 * rate of the row each level points at. Awake loads both records against their tables and joins
 * the power rate to the board's rates as a callback, so a later level is picked up without joining
 * again. A purchase goes from CanLevelUp through the chip removal to LevelUp, which stores the
 * level and then tells the listeners. Board changes lead back to CheckCanBoost, which switches the
 * notice.
 */
#include "boosters/PermanentBooster.h"

#include <algorithm>

#include "board/BoosterRates.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "board/Slot.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/DataObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace chipmerge {

void PermanentBooster::Awake() {
  powerData = Load(powerSaveKey, lMoneyBoostLevelInfo);
  mOfflineData = Load(offlineEarnSaveKey, lOfflineEarningsLevelInfo);
  BoosterRates::Join(BoosterRates::Place::Permanent, *this, [this] { return CurRate(BoostType::PermanantPowerBoost); });
  boardChange_ = engine::Subscription(Slot::Refresh, [this] { CheckCanBoost(); });
  CheckCanBoost();
  DebugPanel::AddDelegate(kMaxLevelsAction, [] {
    if (PermanentBooster* booster = PermanentBooster::main) booster->TestMaxLevels();
  });
}

void PermanentBooster::TestMaxLevels() {
  for (BoostType type : kBoostTypes) {
    // An empty table makes this -1, so the loop below does not run; with 5 rows it stops at index
    // 4. Going through LevelUp stores and announces each step, and no chips are taken.
    const int last = static_cast<int>(Table(type).size()) - 1;
    while (LevelIndex(type) < last) LevelUp(type);
  }
}

void PermanentBooster::Start() { CheckCanBoost(); }

// A missing record starts at level 0 and is stored at once, as is one that is damaged (logged).
// A level beyond a shortened table counts as its last row (logged) and stays stored as it is, so
// the level comes back whole if the table grows again.
BoostData PermanentBooster::Load(const std::string& key, const std::vector<BoostLevelInfo>& table) {
  // Without a profile the level is 0 and nothing is stored.
  if (!CurrentUser::main) return {};
  BoostData data;
  try {
    auto stored = CurrentUser::GetDataObject<BoostData>(key);
    // A negative level is thrown into the handler below, so it is logged and reset just like a
    // record that fails to read.
    if (stored && stored->levelIndex < 0)
      throw std::runtime_error("\"" + key + "\" holds the level " + std::to_string(stored->levelIndex));
    if (stored) data = *stored;
    else CurrentUser::SaveDataObject(key, data);
  } catch (const std::exception& e) {
    engine::Log::Error("PermanentBooster: " + std::string(e.what()) + "; the booster starts again at level 0");
    CurrentUser::SaveDataObject(key, BoostData{});
    return {};
  }
  // For an empty table this is 0 rather than -1, which keeps the level from going negative;
  // CurBoostLevelInfo then finds no row for it.
  const int last = std::max(0, static_cast<int>(table.size()) - 1);
  if (data.levelIndex > last) {
    const int kept = last;
    engine::Log::Error("PermanentBooster: \"" + key + "\" holds level " + std::to_string(data.levelIndex) +
                       ", outside its table of " + std::to_string(table.size()) + " rows; it counts as level " +
                       std::to_string(kept));
    data.levelIndex = kept;
  }
  return data;
}

const std::vector<BoostLevelInfo>& PermanentBooster::Table(BoostType type) const {
  // Whatever is not the power type lands on the offline table, as it does in Data, so the row
  // lookups check the type before they call either.
  return type == BoostType::PermanantPowerBoost ? lMoneyBoostLevelInfo : lOfflineEarningsLevelInfo;
}

BoostData& PermanentBooster::Data(BoostType type) {
  return type == BoostType::PermanantPowerBoost ? powerData : mOfflineData;
}

int PermanentBooster::LevelIndex(BoostType type) const { return Data(type).levelIndex; }

const BoostLevelInfo* PermanentBooster::CurBoostLevelInfo(BoostType type) const {
  if (type != BoostType::PermanantPowerBoost && type != BoostType::PermanantOfflineEarnings) return nullptr;
  const auto& table = Table(type);
  const int index = Data(type).levelIndex;
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(index)];
}

const BoostLevelInfo* PermanentBooster::NextBoostLevelInfo(BoostType type) const {
  if (type != BoostType::PermanantPowerBoost && type != BoostType::PermanantOfflineEarnings) return nullptr;
  const auto& table = Table(type);
  // With 4 rows, level 2 gives row 3, while level 3 gives 4, which is past the end and means no
  // next row.
  const int next = Data(type).levelIndex + 1;
  if (next < 1 || next >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(next)];
}

float PermanentBooster::CurRate(BoostType type) const {
  const BoostLevelInfo* row = CurBoostLevelInfo(type);
  return row ? row->boostRate : 0.f;
}

void PermanentBooster::LevelUp(BoostType type) {
  BoostData& data = Data(type);
  // The table's end is not checked here; BuyLevelUp and TestMaxLevels make sure of a next row
  // before they call. The new level is in memory and handed to the profile before the
  // notifications go out, so a listener that asks for CurRate gets the new rate.
  ++data.levelIndex;
  if (CurrentUser::main)
    CurrentUser::SaveDataObject(type == BoostType::PermanantPowerBoost ? powerSaveKey : offlineEarnSaveKey, data);
  OnChangeBooster.Invoke();
  ItemCounter::RefreshAll();
}

void PermanentBooster::PowerBoostLevelUp() { LevelUp(BoostType::PermanantPowerBoost); }
void PermanentBooster::OfflineEarnLevelUp() { LevelUp(BoostType::PermanantOfflineEarnings); }

int PermanentBooster::CountOnBoard(int chipLevel) {
  return static_cast<int>(std::count_if(Slot::all.begin(), Slot::all.end(),
                                        [chipLevel](const Slot* slot) { return slot->chip && slot->chip->level() == chipLevel; }));
}

bool PermanentBooster::CanLevelUp(BoostType type) const {
  const BoostLevelInfo* row = CurBoostLevelInfo(type);
  // The price stands in the current row and the next row only has to exist, so the last row's
  // price is not asked for.
  return row && NextBoostLevelInfo(type) && CountOnBoard(row->costChipLevel) >= row->costChipCount;
}

bool PermanentBooster::BuyLevelUp(BoostType type) {
  if (!CanLevelUp(type)) return false;
  // Copied, so the price stays the one just checked through all the removals below.
  const BoostLevelInfo row = *CurBoostLevelInfo(type);
  std::vector<Slot*> holding;
  for (Slot* slot : Slot::all)
    if (slot->chip && slot->chip->level() == row.costChipLevel) holding.push_back(slot);
  // A uniform shuffle, then the first ones.
  for (size_t i = holding.size(); i > 1; --i)
    std::swap(holding[i - 1], holding[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
  // CanLevelUp counted by the same test, so `holding` has at least costChipCount entries and the
  // index stays in range. With 5 matching chips and a price of 3, two stay on the board.
  for (size_t i = 0; i < static_cast<size_t>(row.costChipCount); ++i) holding[i]->RemoveChip();
  // The total must drop the removed chips before LevelUp refreshes the counters.
  if (ChipManager::main) ChipManager::main->RefreshTotalPower();
  LevelUp(type);
  return true;
}

void PermanentBooster::CheckCanBoost() {
  bool can = false;
  for (BoostType type : kBoostTypes) {
    if (!CanLevelUp(type)) continue;
    can = true;
    break;
  }
  if (noticeBoost) noticeBoost->SetActive(can);
}

}  // namespace chipmerge
