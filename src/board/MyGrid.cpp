/*
 * Collects the children of its object, orders them and writes their local positions. Every layout
 * goes through ResetPosition, which takes an already ordered list, so callers decide who is in it
 * and in which order. Start and Update switch the component off after their work, and a reposition
 * request switches it on again.
 */
#include "board/MyGrid.h"

#include <algorithm>
#include <cmath>

namespace chipmerge {

namespace {

using engine::Transform;
using engine::Vec3;

int Compare(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Ties go to the even multiple, so a child exactly between two cells always lands the same way.
float SnapToMultiple(float value, float cell) {
  // Ties as worked numbers: with cells of 200, 300 is 1.5 cells and goes up to 400, while 500 is
  // 2.5 cells and goes down to 400. A cell size of 0 or less leaves the value alone and avoids
  // dividing by zero.
  if (cell <= 0) return value;
  const double q = static_cast<double>(value) / cell;
  double r = std::floor(q);
  const double rest = q - r;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return static_cast<float>(r * cell);
}

}  // namespace

MyGrid::RepositionRequest& MyGrid::RepositionRequest::operator=(bool value) {
  // Assigning false does not cancel a pending request. Enabling is needed because a grid that has
  // finished its layout no longer gets updates.
  if (value) {
    grid_.mReposition = true;
    grid_.SetEnabled(true);
  }
  return *this;
}

engine::Vec2 MyGrid::PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  return {0, 1};
}

void MyGrid::Init() {
  mInitDone = true;
  mTrans = &transform();
  mGo = &gameObject();
}

void MyGrid::Start() {
  if (!mInitDone) Init();
  Reposition();
  SetEnabled(false);
}

void MyGrid::Update() {
  if (mReposition) Reposition();
  SetEnabled(false);
}

// Compares the names character by character, so "Item10" comes before "Item2".
int MyGrid::SortByName(const Transform* a, const Transform* b) {
  return a->gameObject().name().compare(b->gameObject().name());
}
int MyGrid::Inv_SortByName(const Transform* a, const Transform* b) { return SortByName(b, a); }
int MyGrid::SortHorizontal(const Transform* a, const Transform* b) {
  return Compare(a->localPosition().x, b->localPosition().x);
}
int MyGrid::SortVertical(const Transform* a, const Transform* b) {
  return Compare(b->localPosition().y, a->localPosition().y);
}

std::vector<Transform*> MyGrid::Children() const {
  std::vector<Transform*> list;
  for (Transform* child : transform().children()) {
    const engine::GameObject& object = child->gameObject();
    if (object.IsDestroyed()) continue;  // leaving at the end of this frame
    if (hideInactive && !object.activeSelf()) continue;
    list.push_back(child);
  }
  return list;
}

std::vector<Transform*> MyGrid::GetChildList() {
  std::vector<Transform*> list = Children();
  if (sorting != Sorting::None && arrangement != Arrangement::CellSnap) {
    Comparison compare;
    switch (sorting) {
      case Sorting::Alphabetic: compare = SortByName; break;
      case Sorting::Horizontal: compare = SortHorizontal; break;
      case Sorting::Vertical: compare = SortVertical; break;
      case Sorting::Custom: compare = onCustomSort; break;
      case Sorting::None: break;
    }
    // Stable, so equal children keep their hierarchy order from one layout to the next.
    if (compare)
      std::stable_sort(list.begin(), list.end(),
                       [&compare](const Transform* a, const Transform* b) { return compare(a, b) < 0; });
  }
  // Applies even when no sorting took place, and it also flips the order of children that tied.
  if (isInverseSorting) std::reverse(list.begin(), list.end());
  return list;
}

Transform* MyGrid::GetChild(int index) {
  // The list is built and sorted anew on each call, so fetch it once with GetChildList when
  // looping over many indices.
  const std::vector<Transform*> list = GetChildList();
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

int MyGrid::GetIndex(const Transform* child) {
  const std::vector<Transform*> list = GetChildList();
  auto it = std::find(list.begin(), list.end(), child);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void MyGrid::AddChild(Transform* child, bool sort) {
  if (!child) return;
  child->SetParent(&transform(), true);
  // Places the children without raising onReposition. Without sorting, the inverse order is
  // skipped as well.
  ResetPosition(sort ? GetChildList() : Children());
}

bool MyGrid::RemoveChild(Transform* child) {
  std::vector<Transform*> list = GetChildList();
  auto it = std::find(list.begin(), list.end(), child);
  if (it == list.end()) return false;
  // Only the local list loses the child. It keeps its parent here, so a later layout counts it
  // again unless the caller moves or destroys it.
  list.erase(it);
  ResetPosition(list);
  return true;
}

void MyGrid::Reposition() {
  if (!mInitDone) Init();
  mReposition = false;
  // Converted once: the old flag is cleared, and a sorting mode already chosen takes precedence
  // over it.
  if (sorted) {
    sorted = false;
    if (sorting == Sorting::None) sorting = Sorting::Alphabetic;
  }
  ResetPosition(GetChildList());
  onReposition.Invoke();
}

void MyGrid::ResetPosition(const std::vector<Transform*>& list) const {
  // x counts places within a line and y counts lines, whichever way the lines run. With 3 per line
  // and cells of 200, the sixth child has x 2 and y 1: Horizontal puts it at (400, -200), Vertical
  // at (200, -400).
  int x = 0, y = 0, maxX = 0, maxY = 0;
  for (Transform* child : list) {
    Vec3 p = child->localPosition();
    switch (arrangement) {
      case Arrangement::Horizontal: p = {cellWidth * x, -cellHeight * y, p.z}; break;
      case Arrangement::Vertical: p = {cellWidth * y, -cellHeight * x, p.z}; break;
      case Arrangement::CellSnap:
        p.x = SnapToMultiple(p.x, cellWidth);
        p.y = SnapToMultiple(p.y, cellHeight);
        break;
    }
    child->SetLocalPosition(p);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    // With no limit x just keeps growing and y stays 0.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  // The first pass already puts the origin at the top left, so that pivot needs no shift.
  if (pivot == Pivot::TopLeft || list.empty()) return;

  const engine::Vec2 po = PivotOffset(pivot);
  // Rows run along x for Horizontal; Vertical and CellSnap count their lines along x instead.
  const bool rows = arrangement == Arrangement::Horizontal;
  const float alongX = static_cast<float>(rows ? maxX : maxY);
  const float alongY = static_cast<float>(rows ? maxY : maxX);
  // The block is measured between the first and last cell positions, without the size of the last
  // cell. Five children in rows of 3 with cells of 200 and a Center pivot give dx 200 and dy 100,
  // so the first child moves from (0, 0) to (-200, 100).
  const float dx = cellWidth * alongX * po.x;
  const float dy = cellHeight * alongY * (1 - po.y);
  for (Transform* child : list) {
    Vec3 p = child->localPosition();
    p.x -= dx;
    p.y += dy;
    child->SetLocalPosition(p);
  }
}

}  // namespace chipmerge
