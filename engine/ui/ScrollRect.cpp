/*
 * Moves a content rect inside a viewport by drags, the wheel, leftover speed and direct calls. The
 * moves end in SetContentPosition, which holds the axes that do not scroll and notifies when the
 * normalized position changes. Offset tells how far the content must shift to cover the viewport
 * again, and drag, wheel and LateUpdate correct their moves with it. During a drag LateUpdate
 * measures the content's speed; afterwards that speed goes into coasting or the spring back to the
 * edge.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SmoothDamp.h"
#include "engine/render/RectTransform.h"

namespace engine {

namespace {
// How much of a pull past the edge shows: the further, the stiffer.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // A pull of 100 in a view of 400 shows about 48, and even the longest pull stays within
  // viewSize. The sign follows that of the pull.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform& ScrollRect::viewRect() const { return viewport ? *viewport : RectTransform::Of(gameObject()); }

Rect ScrollRect::viewBounds() const { return viewRect().WorldRect(); }

Rect ScrollRect::contentBounds() const { return content ? content->WorldRect() : Rect{}; }

Vec2 ScrollRect::ContentPosition() const { return content ? content->anchoredPosition() : Vec2{}; }

void ScrollRect::SetContentPosition(Vec2 p) {
  if (!content) return;
  Vec2 current = content->anchoredPosition();
  if (!horizontal) p.x = current.x;
  if (!vertical) p.y = current.y;
  if (p == current) return;
  content->SetAnchoredPosition(p);
  Notify();
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset;
  if (!content || movementType == MovementType::Unrestricted) return offset;
  const Rect view = viewBounds();
  const Rect c = contentBounds();
  const Vec2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float min = axis == 0 ? c.x : c.y;
    float size = axis == 0 ? c.w : c.h;
    const float viewMin = axis == 0 ? view.x : view.y;
    const float viewSize = axis == 0 ? view.w : view.h;
    // It counts as if it filled the view around its pivot: at 100 high in a view of 300 with pivot
    // 1, min drops by 200, so a gap is measured at the top edge.
    if (size < viewSize) {  // short content stays where its pivot puts it
      min -= (viewSize - size) * Axis(pivot, axis);
      size = viewSize;
    }
    min += Axis(delta, axis);
    const float max = min + size;
    const float viewMax = viewMin + viewSize;
    // The size is at least the view's by now, so only one edge can show a gap. With the view from
    // 0 to 300, content from -50 to 950 and a delta of 80, min is 30 and the offset -30.
    if (min > viewMin)
      Axis(offset, axis) = viewMin - min;
    else if (max < viewMax)
      Axis(offset, axis) = viewMax - max;
  }
  return offset;
}

void ScrollRect::Notify() {
  const Vec2 n = normalizedPosition();
  if (n == lastNotified_) return;
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

Vec2 ScrollRect::normalizedPosition() const {
  Vec2 n;
  if (!content) return n;
  const Rect view = viewBounds();
  const Rect c = contentBounds();
  const float hiddenX = c.w - view.w, hiddenY = c.h - view.h;
  // Content at y -700, 1000 high, in a view from 0 to 300 gives 700 / 700 = 1, its top. Content
  // pulled past an edge gives a value outside 0 to 1.
  n.x = hiddenX > 0 ? (view.x - c.x) / hiddenX : (view.x > c.x ? 1.f : 0.f);
  n.y = hiddenY > 0 ? (view.y - c.y) / hiddenY : (view.y > c.y ? 1.f : 0.f);
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  if (!content) return;
  const Rect view = viewBounds();
  const Rect c = contentBounds();
  Vec2 delta;
  if (horizontal && c.w > view.w) delta.x = (view.x - n.x * (c.w - view.w)) - c.x;
  if (vertical && c.h > view.h) delta.y = (view.y - n.y * (c.h - view.h)) - c.y;
  SetContentPosition(ContentPosition() + delta);
  velocity = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::MoveContent(Vec2 delta) { SetContentPosition(ContentPosition() + delta); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  velocity = {};
  // Taken where the drag begins, not where the press was, so the distance of the threshold does
  // not make the content jump.
  pointerStart_ = data.position;
  contentStart_ = ContentPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content) return;
  Vec2 position = contentStart_ + (data.position - pointerStart_);
  const Vec2 offset = Offset(position - ContentPosition());
  // The offset points against the pull: adding it puts the content at the edge, and the elastic
  // case below takes a smaller part of it away again, so some of the pull shows.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = viewBounds();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
  }
  SetContentPosition(position);
}

// The velocity stays as LateUpdate last measured it, and with inertia the content coasts on from
// there.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  Vec2 delta = data.scrollDelta;
  if (vertical && !horizontal) {  // a plain wheel scrolls whichever axis there is
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  // The wheel away from the user shows what is above: the content moves down.
  Vec2 position = ContentPosition() + Vec2(delta.x, -delta.y) * scrollSensitivity;
  if (movementType == MovementType::Clamped) position += Offset(position - ContentPosition());
  velocity = {};
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
  hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = gameObject().engine().time().unscaledDeltaTime;
  const Vec2 offset = Offset({});
  if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity == Vec2{}))) {
    Vec2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (!(axis == 0 ? horizontal : vertical)) {
        Axis(velocity, axis) = 0;
        continue;
      }
      float& v = Axis(velocity, axis);
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
        const float current = Axis(position, axis);
        const float target = current + Axis(offset, axis);
        Axis(position, axis) = SmoothDamp(current, target, v, elasticity, dt);
        if (std::abs(v) < 1) v = 0;
        if (std::abs(target - Axis(position, axis)) < 0.05f) {  // the spring's tail is below a pixel
          Axis(position, axis) = target;
          v = 0;
        }
      } else if (inertia) {
        // The power of dt makes the decay independent of the frame rate: at a rate of 0.25, two
        // frames of half a second each halve the speed, as one of a full second quarters it.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        Axis(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += Offset(position - ContentPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0 && hasPrevious_) {
    const Vec2 now = (ContentPosition() - previousPosition_) / dt;
    // At a dt of 0.02 the speed moves a fifth of the way to the newest reading, so a finger that
    // rests before letting go sheds its speed.
    velocity = Vec2::Lerp(velocity, now, std::min(1.f, dt * 10));
  }
  // Recorded on frames without a drag too, so a new drag has a true previous position.
  previousPosition_ = ContentPosition();
  hasPrevious_ = true;
  Notify();  // a move made by someone else
}

}  // namespace engine
