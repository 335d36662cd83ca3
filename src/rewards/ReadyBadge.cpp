/*
 * Switches a badge by asking isReady again on enabling and on two notifications, subscribed only
 * while enabled.
 */
#include "rewards/ReadyBadge.h"

#include "board/ItemCounter.h"
#include "services/MyAdvertising.h"

namespace chipmerge {

void ReadyBadge::Refresh() {
  // Without an isReady function the badge stays hidden.
  if (badge) badge->SetActive(isReady && isReady());
}

void ReadyBadge::OnEnable() {
  counters_ = engine::Subscription(ItemCounter::refresh, [this] { Refresh(); });
  if (MyAdvertising* ads = MyAdvertising::main)
    adsLoaded_ = engine::Subscription(ads->OnLoadedAds, [this](AdType) { Refresh(); });
  // Catches up on changes missed while disabled.
  Refresh();
}

void ReadyBadge::OnDisable() {
  counters_.Reset();
  adsLoaded_.Reset();
}

}  // namespace chipmerge
