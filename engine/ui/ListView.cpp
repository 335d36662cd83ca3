/*
 * Keeps views only for the rows that overlap the viewport and hands them on from rows that leave
 * to rows that arrive. Layout asks the source for all heights and stores each row's top; Refresh
 * compares the scroll offset with them, swaps views, then updates the focus zone. It does nothing
 * until ReloadData has run once. Offsets and tops count down from the content's top while rects
 * have y pointing up, hence the changes of sign.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* ListView::scrollRect() const { return GetComponent<ScrollRect>(); }

void ListView::SetDataSource(ListViewDataSource* source) {
  source_ = source;
  if (isActiveAndEnabled()) ReloadData();
}

void ListView::Start() {
  if (!loaded_) ReloadData();
}

void ListView::OnEnable() {
  if (ScrollRect* scroll = scrollRect())
    scrolled_ = Subscription(scroll->onValueChanged, [this](Vec2) { Refresh(); });
}

void ListView::OnDisable() { scrolled_.Reset(); }

void ListView::LateUpdate() { Refresh(); }

float ListView::RowTop(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  return tops_[static_cast<size_t>(row)];
}

// Row tops are running sums: with paddingTop 10, spacing 5 and heights 40 and 60 the tops are 10
// and 55, and the content is 115 high plus paddingBottom.
void ListView::Layout() {
  heights_.clear();
  tops_.clear();
  const int count = source_ ? std::max(0, source_->RowCount(*this)) : 0;
  float y = paddingTop;
  for (int i = 0; i < count; ++i) {
    // A negative height would make the tops run backwards, and Refresh searches them as a sorted
    // list.
    const float h = std::max(0.f, source_->RowHeight(*this, i));
    tops_.push_back(y);
    heights_.push_back(h);
    y += h + (i + 1 < count ? spacing : 0);
  }
  contentHeight_ = y + paddingBottom;
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content) return;
  RectTransform& content = *scroll->content;
  // The content hangs from the top of the viewport and is as tall as its rows; the first layout
  // shows the top, later ones keep the scroll position.
  const Vec2 keep = laidOut_ ? content.anchoredPosition() : Vec2{};
  laidOut_ = true;
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({content.sizeDelta().x, contentHeight_});
  content.SetAnchoredPosition(keep);
}

// The leave events go out first, while ViewOf still finds the views. Releasing every row then
// makes Refresh bind the visible ones again.
void ListView::ReloadData() {
  loaded_ = true;
  for (int row : focusedRows())
    if (GameObject* v = ViewOf(row)) onRowLeaveFocus.Invoke(row, *v);
  focused_.clear();
  std::vector<int> rows;
  for (auto& [row, view] : shown_) rows.push_back(row);
  for (int row : rows) Release(row);
  Layout();
  // Fewer rows than before must not leave the viewport scrolled past the end.
  if (ScrollRect* scroll = scrollRect(); scroll && scroll->content) {
    // With 1000 of content in a viewport of 300 the largest offset is 700, so an offset of 900
    // moves the content by -200.
    const float most = std::max(0.f, contentHeight_ - scroll->viewBounds().h);
    const float offset = scrollOffset();
    if (offset > most || offset < 0) scroll->MoveContent({0, std::clamp(offset, 0.f, most) - offset});
  }
  Refresh();
}

float ListView::scrollOffset() const {
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content) return 0;
  const Rect c = scroll->contentBounds();
  const Rect v = scroll->viewBounds();
  return (c.y + c.h) - (v.y + v.h);
}

void ListView::Release(int row) {
  auto it = shown_.find(row);
  if (it == shown_.end()) return;
  // A destroyed view reads as null here and is dropped instead of becoming a spare.
  if (GameObject* view = it->second.get()) {
    view->SetActive(false);
    spare_.push_back(view);
  }
  shown_.erase(it);
}

void ListView::Place(GameObject& view, int row) {
  ScrollRect* scroll = scrollRect();
  RectTransform& rt = RectTransform::Of(view);
  if (scroll && scroll->content && view.transform().parent() != &scroll->content->transform())
    view.transform().SetParent(&scroll->content->transform(), false);
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, heights_[static_cast<size_t>(row)]});
  rt.SetAnchoredPosition({0, -tops_[static_cast<size_t>(row)]});
}

void ListView::Refresh() {
  if (refreshing_ || !loaded_ || !source_) return;  // a data source that scrolls while binding waits
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content) return;
  // Held through the source's calls and the focus events, since either may move the content and
  // come back here through the scroll notification.
  refreshing_ = true;
  const float top = scrollOffset();
  const float bottom = top + scroll->viewBounds().h;
  // The rows that overlap [top, bottom) of the content.
  const auto first = std::upper_bound(tops_.begin(), tops_.end(), top) - tops_.begin() - 1;
  std::vector<int> wanted;
  // The search gives the last row that starts at or above the top edge: for tops 10, 55, 120 and
  // an offset of 60 it is row 1. Above the first row it gives -1, raised to 0.
  for (auto i = std::max<std::ptrdiff_t>(0, first); i < rowCount(); ++i) {
    const size_t k = static_cast<size_t>(i);
    if (tops_[k] >= bottom) break;
    if (tops_[k] + heights_[k] > top && heights_[k] > 0) wanted.push_back(static_cast<int>(i));
  }
  // Rows that left give their views back before the new ones ask.
  std::vector<int> leaving;
  // A row whose view was destroyed leaves too, even if it is still wanted, and gets another view
  // below.
  for (auto& [row, view] : shown_)
    if (!view || !std::binary_search(wanted.begin(), wanted.end(), row)) leaving.push_back(row);
  for (int row : leaving) {
    if (std::find(focused_.begin(), focused_.end(), row) != focused_.end()) {
      std::erase(focused_, row);
      if (GameObject* v = ViewOf(row)) onRowLeaveFocus.Invoke(row, *v);
    }
    Release(row);
  }
  std::erase_if(spare_, [](const Ref<GameObject>& r) { return !r; });
  for (int row : wanted) {
    // Rows that stay in sight are not bound again; new data for them needs ReloadData.
    if (shown_.count(row)) continue;
    GameObject* reused = nullptr;
    if (!spare_.empty()) {
      reused = spare_.back().get();
      spare_.pop_back();
    }
    GameObject& view = source_->RowView(*this, row, reused);
    if (reused && &view != reused) spare_.push_back(reused);  // the source made another one
    if (std::none_of(views_.begin(), views_.end(), [&](const Ref<GameObject>& r) { return r.get() == &view; }))
      views_.emplace_back(&view);
    Place(view, row);
    view.SetActive(true);
    shown_[row] = &view;
  }
  std::erase_if(views_, [](const Ref<GameObject>& r) { return !r; });
  UpdateFocus();
  refreshing_ = false;
}

// Relies on Refresh having checked that the scroll view exists.
void ListView::UpdateFocus() {
  ScrollRect* scroll = scrollRect();
  const Rect v = scroll->viewBounds();
  const float top = scrollOffset();
  // The band in content coordinates (from the content's top down).
  const float bandTop = top + v.h * (1 - std::max(focusMin, focusMax));
  // The zone counts from the viewport's bottom: at offset 100 in a viewport of 300, 0.4 to 0.6
  // becomes 220 to 280.
  const float bandBottom = top + v.h * (1 - std::min(focusMin, focusMax));
  std::vector<int> now;
  for (auto& [row, view] : shown_) {
    const float middle = tops_[static_cast<size_t>(row)] + heights_[static_cast<size_t>(row)] / 2;
    if (middle >= bandTop && middle <= bandBottom) now.push_back(row);
  }
  const std::vector<int> before = focused_;
  // Stored before the events, so handlers see the new focus. The loops use the local copies, which
  // are sorted for the binary search because shown_ is ordered by row.
  focused_ = now;
  for (int row : before)
    if (!std::binary_search(now.begin(), now.end(), row))
      if (GameObject* view = ViewOf(row)) onRowLeaveFocus.Invoke(row, *view);
  for (int row : now)
    if (!std::binary_search(before.begin(), before.end(), row))
      if (GameObject* view = ViewOf(row)) onRowEnterFocus.Invoke(row, *view);
}

void ListView::JumpTo(int row, float alignment) {
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content || rowCount() == 0) return;
  row = std::clamp(row, 0, rowCount() - 1);
  const float viewH = scroll->viewBounds().h;
  // A row at 500, 50 high, in a viewport of 300 with alignment 0.5 gives 500 - 0.5 * 250 = 375,
  // which leaves 125 above and below it.
  float target = RowTop(row) - alignment * (viewH - heights_[static_cast<size_t>(row)]);
  target = std::clamp(target, 0.f, std::max(0.f, contentHeight_ - viewH));
  scroll->StopMovement();
  scroll->MoveContent({0, target - scrollOffset()});
  Refresh();
}

std::vector<int> ListView::visibleRows() const {
  std::vector<int> rows;
  for (auto& [row, view] : shown_) rows.push_back(row);
  return rows;
}

GameObject* ListView::ViewOf(int row) const {
  auto it = shown_.find(row);
  return it == shown_.end() ? nullptr : it->second.get();
}

int ListView::RowOf(const GameObject& view) const {
  for (auto& [row, v] : shown_)
    if (v.get() == &view) return row;
  return -1;
}

std::vector<int> ListView::focusedRows() const { return focused_; }

}  // namespace engine
