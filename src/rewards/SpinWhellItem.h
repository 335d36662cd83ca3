#pragma once
// One slot of the lucky wheel: its prize's icon and count on a coloured sector (the colours by the
// prize's type, regular slots alternating), turned to its place on the wheel; when won it plays
// its effect and sends flying icons of the prize to a target.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineHandle.h"
#include "rewards/SpinWheelAssistant.h"

namespace engine {
class Image;
class Label;
struct Template;
}  // namespace engine

namespace chipmerge {

class SpinWhellItem : public engine::Component {
 public:
  static constexpr float kSectorDegrees = 45;
  static constexpr float kIconFlightSeconds = 2;

  int index = 0;
  engine::Label* counter = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* background = nullptr;
  engine::Image* uGradient = nullptr;  // the rim's colour over the background, fading to the middle
  engine::Color oddColor, oddEndColor, evenColor, evenEndColor, rareColor, rareEndColor, uniqueColor, uniqueEndColor;
  engine::Transform* animation = nullptr;  // what the won effect punches
  Reward reward;
  bool hasReward = false;
  const engine::Template* collectionEffect = nullptr;

  // The number of flying icons a prize of that count sends: the count up to 5, then 5, and 10 past 100.
  static int FlyingIcons(int count);

  void SetInfo(const Reward& prize);
  void Rewarded(engine::Transform* target);

 private:
  engine::Routine RewardRoutine(engine::Transform* target);
  engine::RoutineHandle effect_;
};

}  // namespace chipmerge
