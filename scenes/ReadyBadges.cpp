/*
 * Attaches a ReadyBadge to the minigame button and one to the shop button, each with the object to
 * show and a test that says when. The tests look up the user, shop and advertising singletons at
 * every call, so these may appear after the badges are built, and a missing one counts as not
 * ready.
 */
#include "scenes/ReadyBadges.h"

#include <algorithm>

#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "rewards/MyPurchaseManager.h"
#include "rewards/ReadyBadge.h"
#include "scenes/PageKit.h"
#include "services/MyAdvertising.h"

namespace scenes {

namespace {

bool FreeOfferReady() {
  chipmerge::MyPurchaseManager* shop = chipmerge::MyPurchaseManager::main;
  chipmerge::MyAdvertising* ads = chipmerge::MyAdvertising::main;
  if (!shop || !ads) return false;
  const bool free = std::any_of(shop->offers.begin(), shop->offers.end(), [](const auto& offer) {
    return offer.pType == chipmerge::MyPurchaseManager::PurchaseType::RewardedVideo;
  });
  // An offer paid by video is not enough: an advertisement must be ready as well. An empty offer
  // list gives false.
  return free && ads->CountOfReadyAds(chipmerge::AdType::Rewarded) > 0;
}

}  // namespace

void AddReadyBadges(engine::GameObject& canvas) {
  engine::Transform* pig = canvas.transform().Find("FieldPanel/MinigameButton");
  engine::Transform* count = pig ? pig->Find("Count") : nullptr;
  engine::Transform* shop = canvas.transform().Find("FieldPanel/PrizeButtons/ShopButton");
  // Both buttons are checked before anything is attached, so if one is missing neither gets a
  // badge.
  if (!count || !shop) {
    engine::Log::Error("the ready badges find no minigame or shop button");
    return;
  }
  auto& play = pig->gameObject().AddComponent<chipmerge::ReadyBadge>();
  // The minigame's existing count serves as its badge, while the shop gets a new one below.
  play.badge = &count->gameObject();
  play.isReady = [] {
    return chipmerge::CurrentUser::main && chipmerge::CurrentUser::main->GetCount(chipmerge::ItemID::MinigamePig) > 0;
  };
  auto& offer = shop->gameObject().AddComponent<chipmerge::ReadyBadge>();
  offer.badge = &kit::Badge(shop->gameObject(), "Ready", 54, -8, 34);
  offer.isReady = FreeOfferReady;
}

}  // namespace scenes
