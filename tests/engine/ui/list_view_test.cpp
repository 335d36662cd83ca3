/*
 * Checks that a list shows exactly the rows its viewport overlaps, and recycles their views while
 * it scrolls. Source plays the data source: it gives the heights, makes or rebinds views, and
 * counts the ones it had to make. The tests scroll, jump or reload, then compare the list with
 * Expected, which works the rows out from the heights alone. Height is shared by both sides, so
 * they agree on the geometry while the list's own bookkeeping is what gets tested.
 */
#include "UiFixture.h"

#include <map>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// What a row view shows.
struct RowData : Component {
  int row = -1;
};

struct Source : ListViewDataSource {
  int count = 100;
  bool varied = false;
  int made = 0;
  // Varied heights repeat 40, 50, 60, so three rows take 150 px and 100 rows take 33 * 150 + 40 =
  // 4990 px. Even heights give 5000.
  float Height(int row) const { return varied ? 40.f + float(row % 3) * 10 : 50.f; }
  int RowCount(ListView&) override { return count; }
  float RowHeight(ListView&, int row) override { return Height(row); }
  // Makes a view only when the list has none to hand back. The name and row are set in both cases,
  // or a reused view would still show its former row.
  GameObject& RowView(ListView& list, int row, GameObject* reused) override {
    GameObject* view = reused;
    if (!view) {
      view = &list.gameObject().engine().CreateObject("row", &list.scrollRect()->content->transform());
      view->AddComponent<Image>();
      view->AddComponent<RowData>();
      ++made;
    }
    view->SetName("Cell " + std::to_string(row));
    view->GetComponent<RowData>()->row = row;
    return *view;
  }
};

// A list in a 300 px viewport (x 100..500, y 300..600).
class ListViewTest : public UiTest {
 protected:
  // Without attach the list stays empty, so a test can subscribe before the first rows are laid
  // out. The heights are chosen before the source is attached, because the list reads them from
  // it.
  void Build(bool varied, bool attach = true) {
    source.varied = varied;
    Canvas& canvas = MakeCanvas();
    auto& view = MakeImage(canvas.transform(), {100, 300, 400, 300}, "view").gameObject();
    view.AddComponent<RectMask2D>();
    auto& content = engine.CreateObject("content", &view.transform());
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = &RectTransform::Of(content);
    list = &view.AddComponent<ListView>();
    if (attach) list->SetDataSource(&source);
    engine.RunFrame();
  }
  // The rows that overlap the viewport, worked out from the heights alone.
  std::vector<int> Expected(float offset) const {
    std::vector<int> rows;
    float top = 0;
    for (int i = 0; i < source.count; ++i) {
      const float h = source.Height(i);
      // Both comparisons are strict, so a row that only touches an edge does not count. At offset
      // 0 rows 0 to 5 fit and row 6 starts at 300, outside; at offset 17 rows 0 to 6 overlap,
      // seven in all.
      if (top < offset + 300 && top + h > offset) rows.push_back(i);
      top += h;
    }
    return rows;
  }
  void CheckShown() {
    const float offset = list->scrollOffset();
    ASSERT_EQ(list->visibleRows(), Expected(offset)) << "at " << offset;
    // Screen y grows upwards but RowTop counts down from the content's top, so a row's top edge is
    // this value minus RowTop.
    const float contentTop = scroll->contentBounds().y + scroll->contentBounds().h;
    for (int row : list->visibleRows()) {
      GameObject* view = list->ViewOf(row);
      ASSERT_TRUE(view && view->activeInHierarchy());
      EXPECT_EQ(view->GetComponent<RowData>()->row, row);
      const Rect r = RectTransform::Of(*view).WorldRect();
      EXPECT_NEAR(r.y + r.h, contentTop - list->RowTop(row), 1e-3);
      EXPECT_NEAR(r.h, source.Height(row), 1e-3);
    }
  }
  Source source;
  ScrollRect* scroll = nullptr;
  ListView* list = nullptr;
};

TEST_F(ListViewTest, ScrollingAHundredRowsReusesAtMostOneViewMoreThanAScreenful) {
  Build(false);
  EXPECT_FLOAT_EQ(list->contentHeight(), 5000);
  CheckShown();
  EXPECT_EQ(source.made, 6);  // exactly 300 / 50 at the top
  // The 277 steps of 17 px add up to 4709, just past the 4700 px of travel. As 17 does not divide
  // 50, the rows are cut at many different places.
  for (float moved = 0; moved < 4700; moved += 17) {
    scroll->MoveContent({0, 17});
    CheckShown();
  }
  EXPECT_EQ(source.made, 7);
  EXPECT_EQ(list->viewCount(), 7u);
  EXPECT_EQ(list->visibleRows().back(), 99);
}

TEST_F(ListViewTest, JumpToPutsTheRowWhereAsked) {
  Build(true);
  list->JumpTo(50);
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->RowTop(50));
  EXPECT_EQ(list->visibleRows().front(), 50);
  CheckShown();
  list->JumpTo(40, 0.5f);
  // Row 40 starts at 1990 and is 50 high, so its middle, 2015, lands 150 px down the viewport at
  // offset 1865.
  EXPECT_NEAR(list->scrollOffset() + 150, list->RowTop(40) + source.Height(40) / 2, 1e-3);
  CheckShown();
  list->JumpTo(99);  // as far as the content goes
  // Row 99 starts at 4950, but the content of 4990 px only lets the offset reach 4690.
  EXPECT_NEAR(list->scrollOffset(), list->contentHeight() - 300, 1e-3);
  EXPECT_EQ(list->visibleRows().back(), 99);
  CheckShown();
  engine.RunFrame();  // nothing springs back: the jump stayed inside the content
  EXPECT_NEAR(list->scrollOffset(), list->contentHeight() - 300, 1e-3);
}

TEST_F(ListViewTest, RowsAnnounceEachCrossingOfTheFocusZoneOnce) {
  Build(true, false);
  std::map<int, int> entered, left;
  list->onRowEnterFocus.Subscribe([&](int row, GameObject& view) {
    ++entered[row];
    EXPECT_EQ(view.GetComponent<RowData>()->row, row);
  });
  list->onRowLeaveFocus.Subscribe([&](int row, GameObject&) { ++left[row]; });
  list->SetDataSource(&source);  // the rows in the band at the start enter now
  const float end = list->contentHeight() - 300;
  // Steps of 5 px are far shorter than the 60 px band, so no row can jump over it, and the minimum
  // makes the last step stop at the end.
  for (float offset = 0; offset < end; offset += 5) scroll->MoveContent({0, std::min(5.f, end - offset)});
  EXPECT_NEAR(list->scrollOffset(), end, 1e-3);

  // The band is 120..180 px below the viewport's top; a row is in focus while its middle is inside.
  std::vector<int> finalFocus = list->focusedRows();
  ASSERT_FALSE(finalFocus.empty());
  float top = 0;
  for (int row = 0; row < source.count; ++row) {
    const float middle = top + source.Height(row) / 2;
    top += source.Height(row);
    // The band reaches content positions from 120 at the start to end + 180 = 4870. Row 2 has its
    // middle at exactly 120 and counts; row 98, at 4920, never gets there.
    const bool passes = middle >= 120 && middle <= end + 180;
    const bool stays = std::find(finalFocus.begin(), finalFocus.end(), row) != finalFocus.end();
    EXPECT_EQ(entered[row], passes ? 1 : 0) << row;
    EXPECT_EQ(left[row], passes && !stays ? 1 : 0) << row;
  }
}

TEST_F(ListViewTest, ReloadRebindsShownRowsAndDropsRowsThatNoLongerExist) {
  Build(false);
  list->JumpTo(99);
  const int made = source.made;
  source.count = 3;
  list->ReloadData();
  // Three rows take 150 px, less than the viewport, so the offset of 4700 has to fall back to 0.
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
  EXPECT_EQ(list->visibleRows(), (std::vector<int>{0, 1, 2}));
  CheckShown();
  EXPECT_EQ(source.made, made);  // the views are reused
}

}  // namespace
}  // namespace uitest
