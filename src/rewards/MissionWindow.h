#pragma once
// The page "MissionWindow": the missions of the chip levels reached that are not complete yet, in a
// recycling list (the window is its data source), one MissionWindowItem row each. The list is
// taken when the page opens and stays as it is while the page shows, so a mission completed
// meanwhile stays in it and shows its completed state.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/ListView.h"

namespace chipmerge {

struct MissionData;

class MissionWindow : public engine::Component, public engine::ListViewDataSource {
 public:
  static constexpr const char* kPage = "MissionWindow";

  engine::ListView* scroller = nullptr;
  const engine::Template* ChipStoreItem = nullptr;  // the row template; its root carries a MissionWindowItem
  std::vector<MissionData*> lMissionData;
  float height = 150;

  int RowCount(engine::ListView& list) override;
  float RowHeight(engine::ListView& list, int row) override;
  engine::GameObject& RowView(engine::ListView& list, int row, engine::GameObject* reused) override;

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
