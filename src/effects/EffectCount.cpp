/*
 * Builds the report line, newline included, from the pool's counters and the LiveEffects totals;
 * without a pool its two numbers read 0.
 */
#include "effects/EffectCount.h"

#include "core/MySpawnPool.h"

namespace chipmerge {

std::string EffectCountLine() {
  const MySpawnPool* pool = MySpawnPool::main;
  return "effects: " + std::to_string(pool ? pool->InstanceCount() : 0) + " pooled objects (" +
         std::to_string(pool ? pool->SpawnedCount() : 0) + " in play); effect components: " +
         std::to_string(LiveEffects::alive) + " alive, " + std::to_string(LiveEffects::peak) + " at most\n";
}

}  // namespace chipmerge
