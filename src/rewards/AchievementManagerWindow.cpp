/*
 * Builds the achievement rows when the page is enabled and destroys them when it is disabled. The
 * manager drives the filling: OnEnable calls it, and it calls back GetUiItem once per group, which
 * stacks the rows by their count in `spawnedUIs`.
 */
#include "rewards/AchievementManagerWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/AchieveUIItem.h"
#include "rewards/AchievementManager.h"

namespace chipmerge {

void AchievementManagerWindow::OnEnable() {
  if (srv) srv->SetVerticalNormalizedPosition(1);
  // This fills `spawnedUIs`, so it must come before the height is worked out below: 13 rows give
  // 170 * 13 + 12 = 2222 points.
  if (AchievementManager* manager = AchievementManager::main) manager->OnWindowVisible(*this, true);
  if (parent) {  // the content is as tall as its rows
    engine::RectTransform& content = engine::RectTransform::Of(parent->gameObject());
    content.SetSizeDelta({content.sizeDelta().x, kRowPitch * static_cast<float>(spawnedUIs.size()) + 12});
  }
}

void AchievementManagerWindow::OnDisable() {
  // The manager clears its tiers' row pointers first; destroying the rows before that would leave
  // them dangling.
  if (AchievementManager* manager = AchievementManager::main) manager->OnWindowVisible(*this, false);
  for (AchieveUIItem* row : spawnedUIs) row->gameObject().engine().Destroy(row->gameObject());
  spawnedUIs.clear();
}

AchieveUIItem* AchievementManagerWindow::GetUiItem() {
  if (!achieveUIPref) {
    engine::Log::Error("AchievementManagerWindow: the page has no row template");
    return nullptr;
  }
  engine::Transform* under = parent ? parent : &transform();
  engine::GameObject& row = gameObject().engine().Instantiate(*achieveUIPref, under);
  row.SetName("Row " + std::to_string(spawnedUIs.size()));  // its group's place
  // The count doesn't include the new row yet: with two rows present the third sits at -6 - 340 =
  // -346.
  row.transform().SetLocalPosition({0, -6 - kRowPitch * static_cast<float>(spawnedUIs.size()), 0});
  row.transform().SetLocalRotation(0);
  row.transform().SetLocalScale(engine::Vec3::One());
  auto* item = row.GetComponent<AchieveUIItem>();
  if (!item) {
    engine::Log::Error("AchievementManagerWindow: the row template makes no AchieveUIItem");
    return nullptr;
  }
  item->sri = srv;
  spawnedUIs.push_back(item);
  return item;
}

}  // namespace chipmerge
