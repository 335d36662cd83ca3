#include "boosters/TurboBoosterShop.h"

#include <string>

#include "board/ItemCounter.h"
#include "boosters/TurboManager.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"

namespace chipmerge {

namespace {

constexpr const char* kMax = "Max";

int Diamonds() { return CurrentUser::main ? CurrentUser::main->GetCount(ItemID::Diamond) : 0; }

void ShowItem(engine::Image* image, const TurboItem& item) {
  if (image) image->sprite = item.itemSprite;
}

void SetText(engine::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void TurboBoosterShop::OnEnable() {
  if (diamondPurchaseBtn) Listen(diamondPurchaseBtn->onClick, [this] { Buy(); });
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
}

void TurboBoosterShop::Refresh() {
  const TurboManager* turbo = TurboManager::main;
  if (!turbo || !turbo->curTurboItem) return;
  const TurboItem& cur = *turbo->curTurboItem;
  bool canBuy = false;
  if (isCurOnly) {
    SetText(levelLbl, "Lv." + std::to_string(turbo->turboItemIndex + 1));
    ShowItem(icon, cur);
    SetText(effectLbl, engine::Format("{0:f1}%", cur.boostRate * 100));
    SetText(costLbl, std::to_string(cur.priceDiamondCount));
    canBuy = Diamonds() >= cur.priceDiamondCount;
  } else if (const TurboItem* next = turbo->nextTurboItem) {
    SetText(levelLbl, "Lv." + std::to_string(turbo->turboItemIndex + 2));
    ShowItem(icon, *next);
    SetText(effectLbl, engine::Format("{0:f1}% => {1:f1}% ", cur.boostRate * 100, next->boostRate * 100));
    SetText(costLbl, std::to_string(next->priceDiamondCount));
    canBuy = Diamonds() >= next->priceDiamondCount;
  } else {
    ShowItem(icon, cur);
    SetText(effectLbl, engine::Format("+{0:f1}%", cur.boostRate * 100));
    SetText(costLbl, kMax);
    SetText(levelLbl, kMax);
  }
  if (diamondPurchaseBtn) diamondPurchaseBtn->interactable = canBuy;
}

void TurboBoosterShop::Buy() {
  TurboManager* turbo = TurboManager::main;
  if (!turbo || !turbo->TurboItemLevelUp()) return;
  if (MySpawnPool* pool = MySpawnPool::main; pool && effect && diamondPurchaseBtn)
    pool->GetItem(MySpawnPool::ItemType::UI2, *effect).SetPosition(diamondPurchaseBtn->transform().position());
  AudioAssistant::Shot("upgrade");
}

}  // namespace chipmerge
