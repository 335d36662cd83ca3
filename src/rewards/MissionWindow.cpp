/*
 * Feeds the missions page from a list of pointers into MissionManager's own missions, so rows show
 * live progress without copies. The pointers hold only while that vector is not resized. OnEnable
 * fills the list before ReloadData, because the data source methods answer from it.
 */
#include "rewards/MissionWindow.h"

#include <string>

#include "board/ChipManager.h"
#include "engine/core/Log.h"
#include "rewards/MissionManager.h"
#include "rewards/MissionWindowItem.h"
#include "ui/RecycledRow.h"

namespace chipmerge {

void MissionWindow::OnEnable() {
  lMissionData.clear();
  // Levels count from 1 and chip indexes from 0: with level 3 reached, the missions with index 0,
  // 1 and 2 qualify.
  const int reached = ChipManager::main ? ChipManager::main->lastLevel.get() : 0;
  if (MissionManager* manager = MissionManager::main)
    for (MissionData& mission : manager->lMissionData)
      if (mission.chipIndex <= reached - 1 && !mission.IsLocked) lMissionData.push_back(&mission);
  if (!scroller) return;
  scroller->SetDataSource(this);
  scroller->ReloadData();
}

int MissionWindow::RowCount(engine::ListView&) { return static_cast<int>(lMissionData.size()); }

float MissionWindow::RowHeight(engine::ListView&, int) { return height; }

engine::GameObject& MissionWindow::RowView(engine::ListView& list, int row, engine::GameObject* reused) {
  // A row number outside the list is given no mission.
  engine::GameObject& view = RecycledRow(list, row, reused, ChipStoreItem, "MissionWindow");
  if (auto* item = view.GetComponent<MissionWindowItem>())
    item->SetData(row >= 0 && row < static_cast<int>(lMissionData.size()) ? lMissionData[static_cast<size_t>(row)] : nullptr);
  else
    engine::Log::Error("MissionWindow: the row template makes no MissionWindowItem");
  return view;
}

}  // namespace chipmerge
