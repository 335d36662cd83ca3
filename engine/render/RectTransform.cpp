/*
 * Computes an element's rectangle from its parent's size, its anchors, pivot and size delta, and
 * keeps the Transform's local position in step. Sizes are worked out anew on each call by going up
 * the parents; positions reach the Transform only through Refresh and Write. Setters refresh
 * before changing a field and write afterwards, so a move made directly on the Transform is first
 * taken over under the old settings. Conversions to and from the screen refresh the ancestors too,
 * since their Transforms take part in the result.
 */
#include "engine/render/RectTransform.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

void RectTransform::KnowLinks() const {
  const uint64_t version = gameObject().engine().hierarchyVersion();
  // The links are looked up again only when the engine's hierarchy version changes, so a new
  // parent is noticed through that counter alone.
  if (linksKnown_ && linksAt_ == version) return;
  Transform* parent = transform().parent();
  // Only the direct parent counts: an object without a RectTransform in between ends the chain,
  // and its children are laid out as if they had no parent rectangle.
  parentRect_ = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  screenRoot_ = !parentRect_ && GetComponent<Canvas>() != nullptr;
  linksAt_ = version;
  linksKnown_ = true;
}

RectTransform* RectTransform::parentRect() const {
  KnowLinks();
  return parentRect_;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool RectTransform::IsScreenRoot() const {
  KnowLinks();
  return screenRoot_;
}

Vec2 RectTransform::size() const {
  if (IsScreenRoot()) return Renderer::ScreenSize();
  Vec2 span{};
  if (RectTransform* parent = parentRect()) {
    Vec2 p = parent->size();
    // Anchors at 0 and 1 in a parent 400 wide span 400, and a size delta of -20 makes 380. Anchors
    // that coincide span nothing, so the delta is the size itself.
    span = {p.x * (anchorMax_.x - anchorMin_.x), p.y * (anchorMax_.y - anchorMin_.y)};
  }
  return span + sizeDelta_;
}

Rect RectTransform::rect() const {
  if (IsScreenRoot()) {
    const Vec2 screen = Renderer::ScreenSize();
    return {-screen.x / 2, -screen.y / 2, screen.x, screen.y};
  }
  Vec2 s = size();
  // The local origin is the pivot: with pivot (0, 1), a 100 by 40 element runs from 0 to 100 in x
  // and from -40 to 0 in y.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {};
  Rect p = parent->rect();
  // The pivot picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of the
  // parent.
  Vec2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {p.x + p.w * anchor.x, p.y + p.h * anchor.y};
}

void RectTransform::Refresh() const {
  const Vec3 local = transform().localPosition();
  if (IsScreenRoot()) {
    // The root of an overlay tree is the screen itself, whatever was set on it.
    const Vec2 screen = Renderer::ScreenSize();
    if (local.x != screen.x / 2 || local.y != screen.y / 2)
      transform().SetLocalPosition({screen.x / 2, screen.y / 2, local.z});
    return;
  }
  // A move of the Transform by anyone else since the layout last wrote it becomes the new position.
  if (!hasWritten_ || local.x != written_.x || local.y != written_.y)
    anchoredPosition_ = Vec2{local.x, local.y} - AnchorReference();
  // Needed even when nobody moved the Transform, as the parent may have changed size. An element
  // anchored to its right edge follows that edge here, with the same anchored position.
  Write();
}

void RectTransform::Write() const {
  // For a screen root Refresh returns before it reaches its own call of Write, so the two do not
  // call each other without end.
  if (IsScreenRoot()) {
    Refresh();  // the screen's own rectangle: setters on it never move it off the screen's centre
    return;
  }
  const Vec2 p = AnchorReference() + anchoredPosition_;
  const Vec3 local = transform().localPosition();
  if (local.x != p.x || local.y != p.y) transform().SetLocalPosition({p.x, p.y, local.z});
  // Refresh compares with these values exactly, without a tolerance; a different value here would
  // look like a move from outside.
  written_ = p;
  hasWritten_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
  Refresh();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
  Refresh();
  anchorMin_ = v;
  Write();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  Refresh();
  anchorMax_ = v;
  Write();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Refresh();
  anchorMin_ = min;
  anchorMax_ = max;
  Write();
}
void RectTransform::SetPivot(Vec2 v) {
  Refresh();
  // The anchored position is kept, so the rectangle shifts: with coinciding anchors, a 100 wide
  // element whose pivot x goes from 0 to 0.5 moves 50 to the left.
  pivot_ = v;
  Write();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Refresh();
  anchoredPosition_ = v;
  Write();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  Refresh();
  sizeDelta_ = v;
  Write();
}

Vec2 RectTransform::offsetMin() const {
  Vec2 a = anchoredPosition();
  // The lower left corner measured from the lower left anchor: position 10, delta 100 and pivot
  // 0.5 give -40, and offsetMax gives 60.
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}
Vec2 RectTransform::offsetMax() const {
  Vec2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMin(Vec2 v) {
  // Reading the opposite corner first also refreshes, and that corner stays put. From offsets -40
  // and 60, setting the minimum to -20 gives a delta of 80 and, with pivot 0.5, a position of 20.
  Vec2 max = offsetMax();
  sizeDelta_ = max - v;
  anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
  Write();
}
void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 min = offsetMin();
  sizeDelta_ = v - min;
  anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
  Write();
}

void RectTransform::Stretch() {
  Refresh();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
  Write();
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 s, Vec2 position) {
  Refresh();
  // One point serves as both anchors and pivot: (1, 0) measures from the parent's lower right
  // corner to the element's own.
  anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
  sizeDelta_ = s;
  anchoredPosition_ = position;
  Write();
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  // Ancestors first, so every Transform on the way up is in step.
  for (const RectTransform* r = parentRect(); r; r = r->parentRect()) r->Refresh();
  // A Refresh uses the parent's size and pivot but not its position, so the order in which the
  // ancestors were visited does not change the result.
  Refresh();
  const Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0}).xy();
  out[1] = t.TransformPoint({r.x + r.w, r.y, 0}).xy();
  out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0}).xy();
  out[3] = t.TransformPoint({r.x, r.y + r.h, 0}).xy();
}

// The upright box around the corners: a 100 by 100 element turned by 45 degrees gives about 141 by
// 141.
Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  for (const RectTransform* r = parentRect(); r; r = r->parentRect()) r->Refresh();
  Refresh();
  return transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).xy();
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
  for (const RectTransform* r = parentRect(); r; r = r->parentRect()) r->Refresh();
  Refresh();
  return transform().TransformPoint({localPoint.x, localPoint.y, 0}).xy();
}

// The point is taken into local space, where the rectangle is upright, so rotation and scale need
// no test of their own.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

// Adds the component when it is missing, so layout code can call it on a plain new object.
RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

}  // namespace engine
