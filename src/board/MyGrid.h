#pragma once
// Lays out the direct children of its object on a grid of cells, in rows (Horizontal) or columns
// (Vertical) of up to maxPerLine, or snaps each child to its nearest cell (CellSnap). Only the local
// x and y of the children change; each keeps its depth.
//
// It lays out once at start and then switches itself off; `repositionNow = true` switches it on
// for one more layout on the next frame.
//
//   grid.maxPerLine = 3;
//   grid.repositionNow = true;
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace chipmerge {

class MyGrid : public engine::Component {
 public:
  enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
  enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
  enum class Pivot { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  // Negative when a goes first, positive when b does, 0 when they tie.
  using Comparison = std::function<int(const engine::Transform*, const engine::Transform*)>;

  // Assigning true asks for a layout on the next frame; reading tells whether one is pending.
  class RepositionRequest {
   public:
    explicit RepositionRequest(MyGrid& grid) : grid_(grid) {}
    RepositionRequest(const RepositionRequest&) = delete;
    RepositionRequest& operator=(const RepositionRequest&) = delete;
    RepositionRequest& operator=(bool value);
    operator bool() const { return grid_.mReposition; }  // NOLINT: reads like the flag it stands for

   private:
    MyGrid& grid_;
  };

  MyGrid() : repositionNow(*this) {}

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  bool isInverseSorting = false;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;  // 0 or less: one endless line
  float cellWidth = 200;
  float cellHeight = 200;
  bool hideInactive = false;
  engine::Notification<> onReposition;  // after every Reposition
  Comparison onCustomSort;              // for Sorting::Custom; unset leaves the order
  bool sorted = false;                  // older scenes: "sort by name" (turns None into Alphabetic)
  RepositionRequest repositionNow;
  bool mReposition = false;
  bool mInitDone = false;
  engine::Transform* mTrans = nullptr;
  engine::GameObject* mGo = nullptr;

  // The pivot's point of the laid-out block: (0, 1) top left ... (1, 0) bottom right.
  static engine::Vec2 PivotOffset(Pivot pivot);

  // Lays the children out now and raises onReposition.
  void Reposition();
  // The children in layout order: hierarchy order (active ones only with hideInactive), sorted as
  // `sorting` says (never for CellSnap), reversed with isInverseSorting.
  std::vector<engine::Transform*> GetChildList();
  engine::Transform* GetChild(int index);  // null out of range
  int GetIndex(const engine::Transform* child);  // -1 when not in the list
  // Moves the transform under the grid (keeping its world position) and places all children; with
  // sort false they are placed in hierarchy order.
  void AddChild(engine::Transform* child, bool sort = true);
  // Places the other children as if this one were gone; false when it was not in the list.
  bool RemoveChild(engine::Transform* child);

  static int SortByName(const engine::Transform* a, const engine::Transform* b);
  static int Inv_SortByName(const engine::Transform* a, const engine::Transform* b);
  static int SortHorizontal(const engine::Transform* a, const engine::Transform* b);  // x ascending
  static int SortVertical(const engine::Transform* a, const engine::Transform* b);    // y descending

 protected:
  void Start() override;
  void Update() override;

 private:
  void Init();
  std::vector<engine::Transform*> Children() const;
  void ResetPosition(const std::vector<engine::Transform*>& list) const;
};

}  // namespace chipmerge
