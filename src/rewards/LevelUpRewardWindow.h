#pragma once
// The page "LevelUpRewardWindow": the lines of the step being granted, one row each. Opening it
// pays the step's diamonds and power at once (the counters then fly to the balances) and grants the
// step with them; two seconds later it saves, and until then the close button and the back key do
// nothing. Closing it switches on
// the step's scene objects, raises its events and, for a slot line, AutoActiveSlot::OnChangeSlot.
// When the next step is already due, it opens again after closing.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "rewards/LevelUpRewardManager.h"

namespace engine {
class Animation;
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class LevelUpRewardWindow : public engine::Component {
 public:
  static constexpr const char* kPage = "LevelUpRewardWindow";
  static constexpr float kRowPitch = 118;         // points between the rows
  static constexpr float kScaleInSeconds = 1;
  static constexpr float kFlightSeconds = 1;
  static constexpr double kHoldSeconds = 2;       // after the rows, before the step counts as granted

  engine::Animation* ani = nullptr;  // played once at each opening
  engine::Transform* itemParent = nullptr;
  const engine::Template* rItemPrefab = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Label* titleLbl = nullptr;  // optional: the level reached
  std::vector<Detail> detail;  // the lines shown

  void CloseBtnClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine RewardRoutine();
  void ClearRows();
  void AddRow(const Detail& line, int index);
  // Unlocks the page and saves; once per opening.
  void FinishGrant();
  std::vector<engine::GameObject*> rows_;
  bool granting_ = false;  // this window holds the navigation lock
};

}  // namespace chipmerge
