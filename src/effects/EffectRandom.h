#pragma once
// The source the visual effects and idle animations draw from: their own, so what shows on the
// screen never changes what the game draws next (a seeded run plays the same with or without
// them). Seeded with a constant: the looks repeat from run to run as well.
#include "engine/core/Random.h"

namespace chipmerge {

engine::RandomGenerator& EffectRandom();

}  // namespace chipmerge
