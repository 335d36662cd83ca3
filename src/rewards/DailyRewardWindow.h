#pragma once
// The page "DailyReward": the seven days of the cycle, the current one marked; "Collect" takes the
// plain reward, the advertisement button the doubled one once the advertisement was watched.
// A failed or skipped advertisement pays nothing and leaves the page as it was.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class RewardedAdBtn;

class DailyRewardWindow : public engine::Component {
 public:
  static constexpr int kAdsMultiply = 2;

  engine::Button* GetBtn = nullptr;
  RewardedAdBtn* adsBtn = nullptr;
  engine::Button* adsButton = nullptr;           // the advertisement offer's own button
  std::vector<engine::GameObject*> highlight;    // one marker per day, in day order
  std::vector<engine::GameObject*> collected;    // per day: the tick of a day already taken in this cycle
  std::vector<engine::Label*> amounts;           // per day: the count on offer
  const engine::Template* takenEffect = nullptr;  // pooled (UI2), played on the day taken

  void TakePlain();
  void TakeDoubled();

 protected:
  void OnEnable() override;

 private:
  engine::Transform* Marker();
  void Collect(int multiply);
};

}  // namespace chipmerge
