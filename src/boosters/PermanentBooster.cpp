#include "boosters/PermanentBooster.h"

#include "board/BoosterRates.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "engine/core/Log.h"

namespace chipmerge {

void PermanentBooster::Awake() {
  powerData = Load(powerSaveKey);
  mOfflineData = Load(offlineEarnSaveKey);
  BoosterRates::Join(BoosterRates::Place::Permanent, *this, [this] { return CurRate(BoostType::PermanantPowerBoost); });
}

// A missing record starts at level 0 and is stored at once; a damaged one is kept as it is (the
// booster runs at level 0 until a level-up writes it again).
BoostData PermanentBooster::Load(const std::string& key) {
  if (!CurrentUser::main) return {};
  try {
    if (auto data = CurrentUser::GetDataObject<BoostData>(key)) return *data;
  } catch (const std::exception& e) {
    engine::Log::Error("PermanentBooster: " + std::string(e.what()) + "; the booster starts at level 0");
    return {};
  }
  BoostData fresh;
  CurrentUser::SaveDataObject(key, fresh);
  return fresh;
}

const BoostLevelInfo* PermanentBooster::CurBoostLevelInfo(BoostType type) const {
  const std::vector<BoostLevelInfo>* table = nullptr;
  int index = 0;
  switch (type) {
    case BoostType::PermanantPowerBoost: table = &lMoneyBoostLevelInfo; index = powerData.levelIndex; break;
    case BoostType::PermanantOfflineEarnings: table = &lOfflineEarningsLevelInfo; index = mOfflineData.levelIndex; break;
  }
  if (!table || index < 0 || index >= static_cast<int>(table->size())) return nullptr;
  return &(*table)[static_cast<size_t>(index)];
}

float PermanentBooster::CurRate(BoostType type) const {
  const BoostLevelInfo* row = CurBoostLevelInfo(type);
  return row ? row->boostRate : 0.f;
}

}  // namespace chipmerge
