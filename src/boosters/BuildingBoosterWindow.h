#pragma once
// The buildings window: a scrolling list of the buildings (one recycled BuildBoostItem row each)
// over a small scene of building models, where bought buildings stand and the building of the row
// in the list's focus zone blinks. While the window is shown the field's scenery makes way for the
// building scene (LevelRoot::SetMinigame with none; ReturnLevel when it goes).
//
// The models pair with the manager's buildings by index: lBuildings[i] is lBoostInfo[i].
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/ListView.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine

namespace chipmerge {

class BuildBoostItem;
class BuildingBlinkEffect;

class BuildingBoosterWindow : public engine::Component, public engine::ListViewDataSource {
 public:
  static constexpr const char* kPage = "BuildingBoost";

  engine::Camera* cam = nullptr;                    // the building scene's camera
  engine::GameObject* buildingScene = nullptr;      // shown with the window
  engine::GameObject* bandHud = nullptr;            // the field's controls over the band: hidden meanwhile
  const engine::Template* buildingUpEffect = nullptr;  // at the bought model (pool group UI2)
  const engine::Template* btnUpEffect = nullptr;       // at the buy button (pool group UI2)
  engine::Animation* upgradeAni = nullptr;
  std::string upgradeClip = "Pulse";
  engine::ListView* scroller = nullptr;
  const engine::Template* buildItems = nullptr;     // the row template; its root carries a BuildBoostItem
  std::vector<BuildingBlinkEffect*> lBuildings;
  float height = 150;

  void Refresh();
  void TriggeredItem(int index);
  void Upgrade(BuildBoostItem& row);

  int RowCount(engine::ListView& list) override;
  float RowHeight(engine::ListView& list, int row) override;
  engine::GameObject& RowView(engine::ListView& list, int row, engine::GameObject* reused) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowModel(int index, bool blink);
  int focused_ = -1;  // the building whose row was last in focus
};

}  // namespace chipmerge
