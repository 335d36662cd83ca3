#pragma once
// A vertical list of many rows of which only the visible ones exist: a row that scrolls out of the
// viewport gives its view back, and the next row that scrolls in gets it to show its own data.
//
// The list sits on a ScrollRect's object and lays its rows out in the scroll view's content, from
// the top down. It asks its data source for the number of rows, each row's height and, when a row
// comes into sight, the view that shows it. A band of the viewport can be the focus zone: a row
// whose middle enters it, or leaves it, is announced once per crossing.
#include <map>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class ScrollRect;
class RectTransform;
class ListView;

class ListViewDataSource {
 public:
  virtual ~ListViewDataSource() = default;
  virtual int RowCount(ListView& list) = 0;
  virtual float RowHeight(ListView& list, int row) = 0;
  // The view that shows the row. `reused` is an inactive view whose row went out of sight (null when
  // none is free): bind it to the row and return it, or return a new view. The list places the view
  // in its content and activates it.
  virtual GameObject& RowView(ListView& list, int row, GameObject* reused) = 0;
};

class ListView : public Component {
 public:
  float paddingTop = 0;
  float paddingBottom = 0;
  float spacing = 0;           // between rows
  // The focus zone, a band of the viewport from its bottom (0) to its top (1).
  float focusMin = 0.4f;
  float focusMax = 0.6f;
  Notification<int, GameObject&> onRowEnterFocus;
  Notification<int, GameObject&> onRowLeaveFocus;

  ListViewDataSource* dataSource() const { return source_; }
  void SetDataSource(ListViewDataSource* source);

  // Asks the data source again for everything and rebinds the visible rows.
  void ReloadData();
  // Shows the rows that the current scroll position reveals (done every frame and on every scroll).
  void Refresh();
  // Scrolls at once so that the row sits at the given place of the viewport: 0 at its top, 0.5 in
  // the middle, 1 at its bottom (as far as the content allows); the scroll view stops moving.
  void JumpTo(int row, float alignment = 0);

  int rowCount() const { return static_cast<int>(heights_.size()); }
  float RowTop(int row) const;        // from the top of the content
  float contentHeight() const { return contentHeight_; }
  // How far the content is scrolled: its top above the viewport's top.
  float scrollOffset() const;
  std::vector<int> visibleRows() const;    // ascending
  GameObject* ViewOf(int row) const;       // null when the row is not in sight
  int RowOf(const GameObject& view) const; // -1 when the view shows no row
  std::vector<int> focusedRows() const;
  size_t viewCount() const { return views_.size(); }  // every view the list holds: shown and spare

  ScrollRect* scrollRect() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Layout();
  void Place(GameObject& view, int row);
  void Release(int row);
  void UpdateFocus();

  ListViewDataSource* source_ = nullptr;
  std::vector<float> heights_, tops_;
  float contentHeight_ = 0;
  bool loaded_ = false;
  bool laidOut_ = false;
  std::map<int, Ref<GameObject>> shown_;   // row -> its view
  std::vector<Ref<GameObject>> spare_;     // views out of sight, inactive
  std::vector<Ref<GameObject>> views_;     // every view made for this list
  std::vector<int> focused_;
  Subscription scrolled_;
  bool refreshing_ = false;
};

}  // namespace engine
