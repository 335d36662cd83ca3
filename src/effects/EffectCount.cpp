#include "effects/EffectCount.h"

#include "core/MySpawnPool.h"
#include "effects/IEffect.h"

namespace chipmerge {

std::string EffectCountLine() {
  const MySpawnPool* pool = MySpawnPool::main;
  return "effects: " + std::to_string(pool ? pool->InstanceCount() : 0) + " pooled objects (" +
         std::to_string(pool ? pool->SpawnedCount() : 0) + " in play), template-made effects: " +
         std::to_string(IEffect::liveCount) + " alive, " + std::to_string(IEffect::peakCount) + " at most\n";
}

}  // namespace chipmerge
