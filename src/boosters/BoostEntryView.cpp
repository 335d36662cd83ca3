/*
 * Keeps a badge in step with a function's answer, asking on enable, on each counter refresh and
 * from Update once the deadline has passed.
 */
#include "boosters/BoostEntryView.h"

#include "board/ItemCounter.h"
#include "engine/core/Engine.h"

namespace chipmerge {

void BoostEntryView::OnEnable() {
  refresh_ = engine::Subscription(ItemCounter::refresh, [this] { Redraw(); });
  Redraw();
}

void BoostEntryView::OnDisable() { refresh_.Reset(); }

void BoostEntryView::Update() {
  const double now = gameObject().engine().time().unscaledTime;
  if (now < nextRedraw_) return;
  Redraw();
}

void BoostEntryView::Redraw() {
  // A redraw from any cause restarts the wait, so a refresh postpones the next timed one.
  nextRedraw_ = gameObject().engine().time().unscaledTime + kRedrawSeconds;
  if (badgeObject) badgeObject->SetActive(badge && badge());
}

}  // namespace chipmerge
