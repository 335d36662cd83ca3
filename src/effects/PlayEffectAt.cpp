/*
 * Fetches a pooled instance, places it and starts it, returning its transform, or null when there
 * is no template or pool.
 */
#include "effects/PlayEffectAt.h"

#include "effects/MyIEffect.h"
#include "engine/core/Engine.h"

namespace chipmerge {

engine::Transform* PlayEffectAt(MySpawnPool::ItemType type, const engine::Template* effect, engine::Vec3 position) {
  if (!effect || !MySpawnPool::main) return nullptr;
  engine::Transform& made = MySpawnPool::main->GetItem(type, *effect);
  made.SetPosition(position);
  // An instance without a MyIEffect is only placed, and one already playing is not started twice.
  if (auto* played = made.gameObject().GetComponent<MyIEffect>(); played && !played->isPlaying()) played->Play();
  return &made;
}

}  // namespace chipmerge
