/*
 * Keeps the buildings' bought state, their summed rate and the badge for an affordable one. Awake
 * rebuilds the sum from the profile and picks the building to watch; a purchase adds its rate,
 * saves and has the manager pick again. The income side reads BoostRate through the callbacks
 * registered in Awake, so it follows later purchases without being told.
 */
#include "boosters/BuildingBoosterManager.h"

#include <algorithm>

#include "board/BoosterRates.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "core/Ledger.h"

namespace chipmerge {

// Adds a bought building's rate to the shared sum, so BoostRate must be reset before a round of
// these calls, as Awake does; a second call for the same building would count it twice.
void BuildingBoostInfo::Inital(int i) {
  index = i;
  saveKey = savePrefix + std::to_string(i);
  const std::optional<BigInteger> parsed = BigInteger::TryParse(_cost);
  if (!parsed || *parsed < BigInteger(0))
    engine::Log::Error("BuildingBoostInfo: building " + std::to_string(i) + " has no price ('" + _cost + "')");
  cost = parsed && *parsed >= BigInteger(0) ? *parsed : BigInteger(0);
  isActive_ = false;
  if (CurrentUser* user = CurrentUser::main.get()) {
    try {
      // Only the value 1 counts as bought.
      isActive_ = user->GetIntValue(saveKey) == 1;
    } catch (const std::exception& e) {
      // A damaged entry reads as not bought; the rest of the profile stays.
      engine::Log::Error(std::string("BuildingBoostInfo: ") + e.what() + "; the building counts as not bought");
      user->SetIntValue(saveKey, 0);
    }
  }
  if (isActive_) BuildingBoosterManager::BoostRate += boostRate;
}

bool BuildingBoostInfo::BuyItem() {
  CurrentUser* user = CurrentUser::main.get();
  if (!user || isActive_ || cost > user->power()) return false;
  // The flag and the rate are set before the balance changes, so whatever reads them from here on
  // already finds the building bought.
  isActive_ = true;
  BuildingBoosterManager::BoostRate += boostRate;
  const Ledger::Account account("buildings");
  user->power(user->power() - cost);
  user->SetIntValue(saveKey, 1);
  // Saving comes after both the deduction and the bought flag, so one is not stored without the
  // other.
  user->Save();
  ItemCounter::RefreshAll();
  if (BuildingBoosterManager* manager = BuildingBoosterManager::main) {
    // The building just bought may be the one the badge watches, so the choice is made anew.
    manager->SetMinCost();
    const auto standing = std::count_if(manager->lBoostInfo.begin(), manager->lBoostInfo.end(),
                                        [](const BuildingBoostInfo& info) { return info.isActive(); });
    BuildingBoosterManager::OnBuildingBought.Invoke(static_cast<int>(standing));
  }
  return true;
}

void BuildingBoosterManager::Awake() {
  // The sum is of this run's buildings: a scene built again starts it over.
  BoostRate = 0;
  for (size_t i = 0; i < lBoostInfo.size(); ++i) lBoostInfo[i].Inital(static_cast<int>(i));
  // Needs the costs and bought flags that the loop above has just filled in.
  SetMinCost();
  BoosterRates::Join(BoosterRates::Place::Building, *this, [] { return BoostRate; });
  Reference::Hooks::buildingBoost = [] { return BoostRate > 0 ? 1 : 0; };
}

void BuildingBoosterManager::OnEnable() {
  Listen(CurrentUser::OnChangePower, [this](const BigInteger& power) { OnChangePower(power); });
}

void BuildingBoosterManager::Start() { OnChangePower(CurrentUser::main ? CurrentUser::main->power() : BigInteger(0)); }

// With costs 15000, 40000 and 100000 the bar starts at 100000 and the first building is watched;
// once it is bought, the second is, and after that none. Among equal costs the earliest wins,
// because only a lower cost replaces the choice.
void BuildingBoosterManager::SetMinCost() {
  minCostItem = nullptr;
  if (lBoostInfo.empty()) return;
  // The last building sets the bar and is never watched itself, nor is any costing as much or more.
  BigInteger lowest = lBoostInfo.back().cost;
  for (size_t i = 0; i + 1 < lBoostInfo.size(); ++i) {
    BuildingBoostInfo& info = lBoostInfo[i];
    if (info.isActive() || !(info.cost < lowest)) continue;
    lowest = info.cost;
    minCostItem = &info;
  }
  // The watched building may have changed while the balance did not, so the badge is worked out
  // again here.
  if (CurrentUser::main) OnChangePower(CurrentUser::main->power());
}

bool BuildingBoosterManager::HasNotice(const BigInteger& power) const {
  // A balance of zero shows no badge, even for a building that costs nothing.
  return minCostItem && power > BigInteger(0) && minCostItem->cost <= power;
}

bool BuildingBoosterManager::HasNotice() const { return CurrentUser::main && HasNotice(CurrentUser::main->power()); }

void BuildingBoosterManager::OnChangePower(const BigInteger& power) {
  if (notice) notice->SetActive(HasNotice(power));
}

}  // namespace chipmerge
