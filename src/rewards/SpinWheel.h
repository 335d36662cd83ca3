#pragma once
// The lucky wheel's page. A spin is paid with a token and a watched advertisement, or with
// diamonds; the prize is drawn first, then the wheel speeds up to 500 degrees a second, cruises for
// 2 s and slows down onto a random point inside the won slot's sector, two turns on. The prize is
// paid once the wheel stands. While the wheel turns the page cannot be left and presses do nothing.
//
// The wheel's angle a puts slot i under the top mark when a = 360 - 45 i (mod 360).
#include <map>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/RoutineHandle.h"
#include "rewards/SpinWheelAssistant.h"

namespace engine {
class Button;
class Label;
struct Template;
}  // namespace engine

namespace chipmerge {

class ContentSound;
class RewardedAdBtn;
class SpinWhellItem;
class TimeGage;

class SpinWheel : public engine::Component {
 public:
  static constexpr float spinningMaxVelocity = 500;  // degrees per second
  static constexpr float soundRate = 20;             // degrees per tick
  static constexpr double kCruiseSeconds = 2;
  static constexpr double kTurnsOn = 1080;           // the landing lies this far past the won sector

  RewardedAdBtn* spinButton = nullptr;
  engine::Button* adsSpinBtn = nullptr;  // the advertisement spin's own button
  engine::Button* diamondSpinBtn = nullptr;
  engine::Transform* wheel = nullptr;
  const engine::Template* spinItem = nullptr;
  std::map<int, SpinWhellItem*> items;  // by the prize's slot
  ContentSound* sound = nullptr;
  engine::Label* costLbl = nullptr;   // the diamond price
  TimeGage* tokenGage = nullptr;      // the tokens left of a full refill
  bool spinnig = false;
  double lastTime = -1;

  // The prize of the spin that runs or ran last, drawn before the wheel moved.
  const std::optional<Reward>& drawnPrize() const { return prize_; }
  // The wheel's angle now, 0..360.
  float Angle() const;
  // The angle a spin aims at for slot `index` and u in [-0.5, 0.5].
  static float LandingAngle(int index, float u);

  // A spin without any cost (nothing calls it in play).
  void Spin();
  void SpinForAds();
  void SpinForDiamonds();
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SpinRoutine(Reward prize);
  void Turn(float degrees);
  void Tick(float v);

  std::optional<Reward> prize_;
  engine::RoutineHandle spin_;
};

}  // namespace chipmerge
