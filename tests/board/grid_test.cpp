/*
 * Checks how MyGrid places, orders, adds and drops the children of its transform. Each test fills
 * the grid, sets its public fields and then lets it lay out, either by calling Reposition directly
 * or by running engine frames. Results are read back from the children's local positions or from
 * GetChildList. The table tests share one grid across their cases, so each case sets the fields it
 * depends on and anything left over carries into the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MyGrid.h"
#include "engine/core/Engine.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using Arrangement = MyGrid::Arrangement;
using Pivot = MyGrid::Pivot;
using Sorting = MyGrid::Sorting;

// The constructor leaves the engine's build open and Start closes it. Tests that call Reposition
// or GetChildList themselves never close the build; those about frames and AddChild call Start
// first.
class GridTest : public ::testing::Test {
 protected:
  GridTest() {
    engine.BeginBuild();
    grid = &engine.CreateObject("Grid").AddComponent<MyGrid>();
  }
  // Children named c0, c1, ... in hierarchy order, each at its own depth.
  void AddChildren(int count) {
    // Numbering restarts at c0 on each call, so a second call adds another c0. The depth equals
    // the index, which lets a test see that a layout leaves z alone.
    for (int i = 0; i < count; ++i) {
      GameObject& child = engine.CreateObject("c" + std::to_string(i), &grid->transform());
      child.transform().SetLocalPosition({0, 0, static_cast<float>(i)});
    }
  }
  void Start() {
    engine.EndBuild();
    engine.RunFrame();
  }
  // Reads the raw hierarchy, inactive children included and unsorted, whereas Order goes through
  // GetChildList with its filter and sorting.
  std::vector<Vec2> Positions() {
    std::vector<Vec2> out;
    for (Transform* child : grid->transform().children()) out.push_back(child->localPosition().xy());
    return out;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (Transform* child : grid->GetChildList()) out.push_back(child->gameObject().name());
    return out;
  }

  engine::Engine engine;
  MyGrid* grid = nullptr;
};

struct LayoutCase {
  const char* name;
  Arrangement arrangement;
  Pivot pivot;
  int maxPerLine;
  Vec2 cell;
  std::vector<Vec2> expected;
};

TEST_F(GridTest, PlacesChildrenInLinesAndShiftsTheBlockToItsPivot) {
  const LayoutCase cases[] = {
      {"7 in rows of 3",
       Arrangement::Horizontal, Pivot::TopLeft, 3, {200, 200},
       {{0, 0}, {200, 0}, {400, 0}, {0, -200}, {200, -200}, {400, -200}, {0, -400}}},
      {"7 in rows of 3, centred",
       Arrangement::Horizontal, Pivot::Center, 3, {200, 200},
       {{-200, 200}, {0, 200}, {200, 200}, {-200, 0}, {0, 0}, {200, 0}, {-200, -200}}},
      {"4 in rows of 3 from the bottom right: 2 columns across, 1 line down",
       Arrangement::Horizontal, Pivot::BottomRight, 3, {200, 200},
       {{-400, 200}, {-200, 200}, {0, 200}, {-400, 0}}},
      {"4 in columns of 3 from the bottom right: the line counter runs along x",
       Arrangement::Vertical, Pivot::BottomRight, 3, {200, 200},
       {{-200, 400}, {-200, 200}, {-200, 0}, {0, 400}}},
      {"one endless row of oblong cells, right pivot",
       Arrangement::Horizontal, Pivot::Right, 0, {100, 50},
       {{-300, 0}, {-200, 0}, {-100, 0}, {0, 0}}},
      {"one endless column of oblong cells, top pivot",
       Arrangement::Vertical, Pivot::Top, -1, {100, 50},
       {{0, 0}, {0, -50}, {0, -100}, {0, -150}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Iterates over a copy, because detaching a child changes the very list being walked.
    for (Transform* child : std::vector<Transform*>(grid->transform().children()))
      child->SetParent(nullptr);
    AddChildren(static_cast<int>(c.expected.size()));
    grid->arrangement = c.arrangement;
    grid->pivot = c.pivot;
    grid->maxPerLine = c.maxPerLine;
    grid->cellWidth = c.cell.x;
    grid->cellHeight = c.cell.y;
    grid->Reposition();
    EXPECT_EQ(Positions(), c.expected);
    // The depths given by AddChildren must survive the layout, which may change x and y alone.
    const std::vector<Transform*>& children = grid->transform().children();
    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->localPosition().z, static_cast<float>(i));
  }
}

TEST_F(GridTest, CellSnapRoundsEachAxisToTheNearestCellWithHalvesToEven) {
  struct SnapCase {
    Vec2 cell, from, to;
  };
  // Each axis is divided by its cell size, rounded and multiplied back: 310 / 200 = 1.55 gives 2
  // and so 400, -90 / 200 = -0.45 gives 0, and -700 / 200 = -3.5 goes to the even -4 and so -800.
  // An axis whose cell size is zero or negative is left as it is.
  const SnapCase cases[] = {
      {{200, 200}, {310, -90}, {400, 0}},
      {{200, 200}, {100, 300}, {0, 400}},     // 0.5 -> 0, 1.5 -> 2
      {{200, 200}, {500, -100}, {400, 0}},    // 2.5 -> 2, -0.5 -> 0
      {{200, 200}, {-300, -700}, {-400, -800}},
      {{0, 50}, {123, 74}, {123, 50}},       // no cell width: x stays
      {{30, -5}, {44, 7}, {30, 7}},          // nor a negative height
  };
  AddChildren(1);
  Transform& child = *grid->transform().GetChild(0);
  grid->arrangement = Arrangement::CellSnap;
  for (const SnapCase& c : cases) {
    grid->cellWidth = c.cell.x;
    grid->cellHeight = c.cell.y;
    child.SetLocalPosition({c.from.x, c.from.y, 3});
    grid->Reposition();
    EXPECT_EQ(child.localPosition(), Vec3(c.to.x, c.to.y, 3)) << c.from.x << "," << c.from.y;
  }

  // With a pivot, the column counter of the walk is taken along y, as for Vertical.
  AddChildren(1);
  // The last case left this child at (30, 7); at the origin both children snap to (0, 0), so what
  // remains is the pivot's shift. Two children bring the counter to 1, and half of 1 x 200 gives
  // the 100 along y.
  grid->transform().GetChild(0)->SetLocalPosition({0, 0, 0});
  grid->cellWidth = grid->cellHeight = 200;
  grid->pivot = Pivot::Center;
  grid->Reposition();
  EXPECT_EQ(Positions(), (std::vector<Vec2>{{0, 100}, {0, 100}}));
}

TEST_F(GridTest, ChildListSortsAsAskedAndReversesOnRequest) {
  // Hierarchy order b, c, a, d (d inactive); x: 5, -1, 2, 9; y: 1, 3, -2, 0.
  const std::pair<const char*, Vec2> children[] = {{"b", {5, 1}}, {"c", {-1, 3}}, {"a", {2, -2}}, {"d", {9, 0}}};
  for (auto& [name, at] : children)
    engine.CreateObject(name, &grid->transform()).transform().SetLocalPosition(Vec3(at));
  // Stays in the hierarchy, so it shows up in the cases where hideInactive is false.
  grid->transform().Find("d")->gameObject().SetActive(false);

  struct SortCase {
    Arrangement arrangement;
    Sorting sorting;
    bool inverse;
    bool hideInactive;
    bool customByInverseName;
    std::vector<std::string> expected;
  };
  // Horizontal sorts by rising x (-1, 2, 5, 9), Vertical by falling y (3, 1, 0, -2). Inversion
  // also reverses an unsorted list, Custom without a comparison keeps the hierarchy order, and
  // CellSnap ignores the sorting altogether.
  const SortCase cases[] = {
      {Arrangement::Horizontal, Sorting::None, false, true, false, {"b", "c", "a"}},
      {Arrangement::Horizontal, Sorting::None, false, false, false, {"b", "c", "a", "d"}},
      {Arrangement::Horizontal, Sorting::None, true, true, false, {"a", "c", "b"}},
      {Arrangement::Horizontal, Sorting::Alphabetic, false, true, false, {"a", "b", "c"}},
      {Arrangement::Vertical, Sorting::Alphabetic, true, false, false, {"d", "c", "b", "a"}},
      {Arrangement::Horizontal, Sorting::Horizontal, false, false, false, {"c", "a", "b", "d"}},
      {Arrangement::Horizontal, Sorting::Vertical, false, false, false, {"c", "b", "d", "a"}},
      {Arrangement::Horizontal, Sorting::Custom, false, true, false, {"b", "c", "a"}},  // no comparison set
      {Arrangement::Horizontal, Sorting::Custom, false, true, true, {"c", "b", "a"}},
      {Arrangement::CellSnap, Sorting::Alphabetic, false, true, false, {"b", "c", "a"}},
  };
  for (const SortCase& c : cases) {
    grid->arrangement = c.arrangement;
    grid->sorting = c.sorting;
    grid->isInverseSorting = c.inverse;
    grid->hideInactive = c.hideInactive;
    // Assigned in every case, so a comparison set by one case cannot linger in the next.
    grid->onCustomSort = c.customByInverseName ? MyGrid::Comparison(MyGrid::Inv_SortByName) : nullptr;
    EXPECT_EQ(Order(), c.expected) << "sorting " << static_cast<int>(c.sorting) << " inverse " << c.inverse;
  }

  // The older scenes' flag asks for sorting by name once.
  grid->sorting = Sorting::None;
  // The last case left CellSnap behind, under which sorting has no effect, so the arrangement has
  // to be set back before the flag is tried.
  grid->isInverseSorting = false;
  grid->arrangement = Arrangement::Horizontal;
  grid->sorted = true;
  grid->Reposition();
  EXPECT_FALSE(grid->sorted);
  EXPECT_EQ(grid->sorting, Sorting::Alphabetic);
  // Third in the hierarchy but first by name, so it takes the first cell and b the second.
  EXPECT_EQ(grid->transform().Find("a")->localPosition().xy(), Vec2(0, 0));
  EXPECT_EQ(grid->transform().Find("b")->localPosition().xy(), Vec2(200, 0));
}

TEST_F(GridTest, LaysOutOnceAtStartAndOnceMoreWhenAsked) {
  AddChildren(2);
  int repositions = 0;
  // Subscribed before Start, so that the layout made in the first frame is counted too.
  engine::Subscription counted(grid->onReposition, [&repositions] { ++repositions; });
  Start();
  EXPECT_EQ(repositions, 1);
  EXPECT_FALSE(grid->enabled());
  EXPECT_EQ(Positions(), (std::vector<Vec2>{{0, 0}, {200, 0}}));

  // A changed cell size has no effect until a layout is asked for; the children keep their spacing
  // of 200.
  grid->cellWidth = 50;
  engine.RunFrame();
  EXPECT_EQ(repositions, 1);  // switched off: nothing moves by itself
  // Setting the flag also enables the component again, which is what lets the next frame do the
  // layout. That layout clears the flag and disables the component, so the frame after it does
  // nothing.
  grid->repositionNow = true;
  EXPECT_TRUE(grid->enabled());
  EXPECT_TRUE(grid->repositionNow);
  engine.RunFrame();
  EXPECT_EQ(repositions, 2);
  EXPECT_FALSE(grid->enabled());
  EXPECT_FALSE(grid->repositionNow);
  EXPECT_EQ(Positions(), (std::vector<Vec2>{{0, 0}, {50, 0}}));
  engine.RunFrame();
  EXPECT_EQ(repositions, 2);
}

TEST_F(GridTest, AddingAndRemovingChildrenPlacesTheRest) {
  AddChildren(3);
  Start();
  GameObject& outsider = engine.CreateObject("new");
  // AddChild replaces x and y with the cell after the three present, 3 x 200 = 600, and keeps the
  // depth of 5.
  outsider.transform().SetPosition({7, 7, 5});
  grid->AddChild(&outsider.transform());
  EXPECT_EQ(outsider.transform().parent(), &grid->transform());
  EXPECT_EQ(outsider.transform().localPosition(), Vec3(600, 0, 5));
  EXPECT_EQ(grid->GetIndex(&outsider.transform()), 3);
  EXPECT_EQ(grid->GetChild(3), &outsider.transform());
  // An index past the end or below zero yields null, not a failure.
  EXPECT_EQ(grid->GetChild(4), nullptr);
  EXPECT_EQ(grid->GetChild(-1), nullptr);

  Transform* second = grid->GetChild(1);
  EXPECT_TRUE(grid->RemoveChild(second));
  // Still a child (removing only lays the others out without it).
  EXPECT_EQ(second->parent(), &grid->transform());
  // c2 closes the gap from 400 to 200 and the added child moves from 600 to 400.
  EXPECT_EQ(grid->transform().Find("c2")->localPosition().xy(), Vec2(200, 0));
  EXPECT_EQ(outsider.transform().localPosition().xy(), Vec2(400, 0));
  // Transforms that are not children are reported by false and -1.
  EXPECT_FALSE(grid->RemoveChild(&engine.CreateObject("stranger").transform()));
  EXPECT_EQ(grid->GetIndex(&engine.CreateObject("stranger").transform()), -1);
}

}  // namespace
}  // namespace chipmerge
