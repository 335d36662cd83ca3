#pragma once
// How fast the board's timed drops come: 1 at the catalogue's interval, 2 twice as often. A
// booster above the board joins while it lives, so the board names none of them; without one the
// pace is 1.
//
//   DropPace::Join(*this, [this] { return 1 + 2 * speedBoosterRate; });
#include <functional>

#include "engine/core/Object.h"

namespace chipmerge {

class DropPace {
 public:
  using Pace = std::function<float()>;

  // The pace is read at every drop while `owner` lives; joining again replaces it.
  static void Join(engine::Component& owner, Pace pace);
  // The joined pace, never below 1; 1 without one.
  static float Current();
};

}  // namespace chipmerge
