#pragma once
// The page "AchievementManagerWindow": while it shows, one AchieveUIItem row per achievement group
// under `parent`, made from `achieveUIPref`; when it hides the rows go. Opening it with a tier
// waiting for collection scrolls that tier's row into the middle, once.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollRect;
}

namespace chipmerge {

class AchieveUIItem;

class AchievementManagerWindow : public engine::Component {
 public:
  static constexpr const char* kPage = "AchievementManagerWindow";
  static constexpr float kRowPitch = 170;  // points from one row's top to the next one's

  engine::ScrollRect* srv = nullptr;
  const engine::Template* achieveUIPref = nullptr;
  engine::Transform* parent = nullptr;  // the list's content
  std::vector<AchieveUIItem*> spawnedUIs;

  // A new row under `parent`, below the others.
  AchieveUIItem* GetUiItem();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace chipmerge
