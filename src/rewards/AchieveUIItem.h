#pragma once
// One group's row of the achievements page: the tier shown (its title, its progress as a bar and a
// text, its reward), the stars of the tiers before it, and the collect button, which is
// interactable exactly when the tier is complete and not collected; collecting needs a watched
// rewarded advertisement. While shown the row follows every counter refresh; its title, progress and
// reward are the page's live labels, rebuilt on `refreshed`.
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "rewards/AchievementManager.h"

namespace engine {
class Button;
class Label;
class ScrollRect;
class Slider;
}  // namespace engine

namespace chipmerge {

class RewardedAdBtn;

class AchieveUIItem : public engine::Component {
 public:
  static constexpr const char* kPlayTimeTitle = "ach_playtime_title";

  engine::Label* titleLbl = nullptr;
  engine::Label* contentLbl = nullptr;  // not written
  engine::Label* processPerLbl = nullptr;
  engine::Label* rewardCountLbl = nullptr;
  std::vector<engine::GameObject*> starGo;
  engine::Slider* bar = nullptr;
  AchievementManager::DefaultAchievement* aInfo = nullptr;
  engine::ScrollRect* sri = nullptr;  // the list it sits in, to be scrolled into view
  RewardedAdBtn* rewardBtn = nullptr;  // shows whether an advertisement is ready
  engine::Button* rewardButton = nullptr;  // the collect button itself
  engine::Notification<> refreshed;        // the row shows `aInfo` as it stands

  void SetInfo(AchievementManager::DefaultAchievement* tier);
  void Refresh();
  // Scrolls the list so that this row is in its middle.
  void CenterItem();
  engine::Transform& rewardButtonTransform();

 protected:
  void OnEnable() override;

 private:
  void Collect();
};

}  // namespace chipmerge
