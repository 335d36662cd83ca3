#pragma once
// The buildings bought with power, each adding its rate to the income for good. `BoostRate` is the
// sum over the bought buildings (0 when the program starts); the buildings themselves join with
// their window.
#include "board/BoosterRates.h"
#include "core/ComponentAssistant.h"

namespace chipmerge {

class BuildingBoosterManager : public ComponentAssistant<BuildingBoosterManager> {
 public:
  static inline float BoostRate = 0;

 protected:
  void Awake() override { BoosterRates::Join(BoosterRates::Place::Building, *this, [] { return BoostRate; }); }
};

}  // namespace chipmerge
