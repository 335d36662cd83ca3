/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * FollowPointer to a share of the track between 0 and 1, then through SetNormalizedValue to Set,
 * which clamps, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
  // Needed even when the value stays: 5 moves from 0.5 to 0.25 of the track when the range grows
  // from 0..10 to 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
}

float Slider::Clamp(float v) const {
  // The range may run backwards, but std::clamp needs its bounds in order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }

void Slider::Set(float v, bool notify) {
  const float clamped = Clamp(v);
  // An unchanged value ends here, so a handler that sets the same value again does not loop.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.InvokeGuarded("a handler of the slider '" + gameObject().name() + "'", value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  if (fillRect) {
    auto* image = fillRect->GetComponent<Image>();
    if (image && image->type == Image::Type::Filled) {
      image->fillAmount = t;
      fillRect->SetAnchors({0, 0}, {1, 1});
    } else {
      Vec2 lo{0, 0}, hi{1, 1};
      // A reversed fill grows from the far end: at t = 0.25 it covers 0.75 to 1, otherwise 0 to
      // 0.25.
      if (reversed())
        (axis == 0 ? lo.x : lo.y) = 1 - t;
      else
        (axis == 0 ? hi.x : hi.y) = t;
      fillRect->SetAnchors(lo, hi);
    }
  }
  if (handleRect) {
    const float at = reversed() ? 1 - t : t;
    Vec2 lo{0, 0}, hi{1, 1};
    (axis == 0 ? lo.x : lo.y) = at;
    (axis == 0 ? hi.x : hi.y) = at;
    handleRect->SetAnchors(lo, hi);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // An offset left from an earlier grab would shift this press.
  grabOffset_ = {};
  if (handleRect && handleRect->ContainsScreenPoint(data.position))
    grabOffset_ = data.position - handleRect->WorldRect().Center();
  else
    FollowPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  FollowPointer(data.position);
}

void Slider::FollowPointer(Vec2 screenPoint) {
  RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!track) return;
  const Rect r = track->rect();
  const Vec2 local = track->ScreenToLocal(screenPoint - grabOffset_);
  const float span = horizontal() ? r.w : r.h;
  if (span <= 0) return;
  // The rectangle's origin need not be 0: with x = -100, width 200 and local x = 50, t is 0.75, or
  // 0.25 when reversed.
  float t = horizontal() ? (local.x - r.x) / span : (local.y - r.y) / span;
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

}  // namespace engine
