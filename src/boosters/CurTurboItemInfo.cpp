#include "boosters/CurTurboItemInfo.h"

#include "board/ItemCounter.h"
#include "boosters/TurboManager.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

namespace chipmerge {

void CurTurboItemInfo::OnEnable() {
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
}

void CurTurboItemInfo::Refresh() {
  const TurboManager* turbo = TurboManager::main;
  if (!turbo || !turbo->curTurboItem) return;
  if (icon) icon->sprite = turbo->curTurboItem->itemSprite;
  if (effectLbl) effectLbl->text = engine::Format("+{0:f1}%", turbo->curTurboItem->boostRate * 100);
}

}  // namespace chipmerge
