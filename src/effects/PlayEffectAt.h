#pragma once
// Plays a pooled effect at a point: takes an instance of the template from the pool of that kind,
// puts it there and plays it (effects that play themselves when handed out are left to it).
// Nothing happens without a template or a pool.
//
//   PlayEffectAt(MySpawnPool::ItemType::Other, mergeEffect, slot.position());
#include "core/MySpawnPool.h"
#include "engine/core/Math.h"

namespace chipmerge {

engine::Transform* PlayEffectAt(MySpawnPool::ItemType type, const engine::Template* effect, engine::Vec3 position);

}  // namespace chipmerge
