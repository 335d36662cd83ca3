/*
 * Copies the current turbo item's sprite into the badge and raises `refreshed`; with no manager or
 * no current item the badge stays as it was.
 */
#include "boosters/CurTurboItemInfo.h"

#include "board/ItemCounter.h"
#include "boosters/TurboManager.h"
#include "engine/render/Image.h"

namespace chipmerge {

void CurTurboItemInfo::OnEnable() {
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
}

void CurTurboItemInfo::Refresh() {
  const TurboManager* turbo = TurboManager::main;
  if (!turbo || !turbo->curTurboItem) return;
  if (icon) icon->sprite = turbo->curTurboItem->itemSprite;
  refreshed.Invoke();
}

}  // namespace chipmerge
