#pragma once
// The advertisement boosters. The board's income reads the money booster's rate: 0.5 while it
// runs, else 0. Watching for it and its timers join with the booster pages.
#include "board/BoosterRates.h"
#include "core/ComponentAssistant.h"

namespace chipmerge {

class AdsBooster : public ComponentAssistant<AdsBooster> {
 public:
  float moneyBusterRate = 0;

 protected:
  void Awake() override { BoosterRates::Join(BoosterRates::Place::Ads, *this, [this] { return moneyBusterRate; }); }
};

}  // namespace chipmerge
