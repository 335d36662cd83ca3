#include "boosters/TurboSlot.h"

#include "boosters/TurboManager.h"
#include "core/MySpawnPool.h"
#include "shell/MyGameAssistant.h"

namespace chipmerge {

void TurboSlot::Click(engine::Vec2 point) {
  TurboManager* turbo = TurboManager::main;
  if (!turbo) return;
  turbo->OnTouch(point);
  // The item's effect is an interface burst: it plays over the field at the tap's screen place.
  const TurboItem* item = turbo->curTurboItem;
  MySpawnPool* pool = MySpawnPool::main;
  if (!item || !item->effect || !pool) return;
  const engine::Vec3 world(point.x, point.y, 0);
  MyGameAssistant* assistant = MyGameAssistant::main;
  pool->GetItem(MySpawnPool::ItemType::UI, *item->effect)
      .SetPosition(assistant ? assistant->ConvertPosFieldToUI(world) : world);
}

}  // namespace chipmerge
