#pragma once
// One row of the missions page: the mission's title ("Merge Lv.3 chips 10 times"), its progress bar
// and count, its reward in diamonds and the collect button, shown while the stage can be collected.
// A complete mission shows "Complete!" with a full bar and no button.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace chipmerge {

struct MissionData;

class MissionWindowItem : public engine::Component {
 public:
  MissionData* data = nullptr;
  engine::Slider* bar = nullptr;
  engine::Label* missionLbl = nullptr;
  engine::Label* missionCountLbl = nullptr;
  engine::Label* rewardCountLbl = nullptr;
  // What the row shows, after each refresh: the stage's target and reward, or that all are done.
  // The title and the counts are the page's live labels, rebuilt on `refreshed`.
  bool complete = false;
  int require = 0;
  int reward = 0;
  engine::Notification<> refreshed;
  engine::Button* rewardBtn = nullptr;
  engine::Image* chipIcon = nullptr;  // optional: the chip of the mission's level

  void SetData(MissionData* value);
  void Refresh();

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
