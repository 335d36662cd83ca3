/*
 * One generator, built on the first call, serves every caller in turn.
 */
#include "effects/EffectRandom.h"

namespace chipmerge {

engine::RandomGenerator& EffectRandom() {
  static engine::RandomGenerator random(0x5eed'fa11);
  return random;
}

}  // namespace chipmerge
