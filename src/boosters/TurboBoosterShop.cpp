/*
 * Offers one turbo item, the current or the next one as `isCurOnly` says, and buys a level-up at a
 * button press. Offered picks the item, and Refresh sets the icon and the button from it before it
 * raises `refreshed`. Buy leaves the decision to TurboItemLevelUp and plays the effect and sound
 * only when that succeeds.
 */
#include "boosters/TurboBoosterShop.h"

#include "board/ItemCounter.h"
#include "boosters/TurboManager.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"

namespace chipmerge {

namespace {

// No profile counts as no diamonds.
int Diamonds() { return CurrentUser::main ? CurrentUser::main->GetCount(ItemID::Diamond) : 0; }

}  // namespace

void TurboBoosterShop::OnEnable() {
  if (diamondPurchaseBtn) Listen(diamondPurchaseBtn->onClick, [this] { Buy(); });
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
}

const TurboItem* TurboBoosterShop::Offered() const {
  const TurboManager* turbo = TurboManager::main;
  if (!turbo) return nullptr;
  return isCurOnly ? turbo->curTurboItem : turbo->nextTurboItem;
}

int TurboBoosterShop::OfferedLevel() const {
  const TurboManager* turbo = TurboManager::main;
  if (!turbo || !Offered()) return 0;
  // The index counts from 0 and levels from 1: at index 2 the current item is level 3 and the next
  // one level 4.
  return turbo->turboItemIndex + (isCurOnly ? 1 : 2);
}

void TurboBoosterShop::Refresh() {
  const TurboManager* turbo = TurboManager::main;
  if (!turbo || !turbo->curTurboItem) return;
  const TurboItem* offered = Offered();
  // With no next item left, the icon falls back to the current one and the button below is
  // disabled.
  if (icon) icon->sprite = (offered ? offered : turbo->curTurboItem)->itemSprite;
  if (diamondPurchaseBtn) diamondPurchaseBtn->interactable = offered && Diamonds() >= offered->priceDiamondCount;
  refreshed.Invoke();
}

void TurboBoosterShop::Buy() {
  TurboManager* turbo = TurboManager::main;
  if (!turbo || !turbo->TurboItemLevelUp()) return;
  if (MySpawnPool* pool = MySpawnPool::main; pool && effect && diamondPurchaseBtn)
    pool->GetItem(MySpawnPool::ItemType::UI2, *effect).SetPosition(diamondPurchaseBtn->transform().position());
  AudioAssistant::Shot("upgrade");
}

}  // namespace chipmerge
