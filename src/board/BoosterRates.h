#pragma once
// The money rates the board's income adds up. The money boosters sit above the board (they are
// bought and paid from its income) and join here while they live, so the board names none of
// them; a booster missing from the scene, or destroyed, adds nothing.
//
//   BoosterRates::Join(BoosterRates::Place::Ads, *this, [this] { return moneyBusterRate; });
//   float rate = BoosterRates::Sum();
#include <functional>

#include "engine/core/Object.h"

namespace chipmerge {

class BoosterRates {
 public:
  // The order of the sum: it is a float sum, and every income figure depends on it to the last bit.
  enum class Place { Ads, Temporary, Permanent, Building };
  using Rate = std::function<float()>;

  // The rate is read at every sum while `owner` lives; joining a place again replaces its member.
  static void Join(Place place, engine::Component& owner, Rate rate);
  static float Sum();
};

}  // namespace chipmerge
