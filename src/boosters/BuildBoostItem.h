#pragma once
// One row of the buildings window: the building's icon, price and rate and a buy button. A bought
// row shows in full colour with its info block in the middle and no button; an unbought one is
// greyed (deActiveColor), with the button clickable while the power covers the price. In the
// list's focus zone the row's building blinks in the scene, and an unbought row's background
// blinks too. The price and the rate are the page's live labels, rebuilt on `refreshed`.
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

class BuildingBoostInfo;
class BuildingBoosterWindow;

class BuildBoostItem : public engine::Component {
 public:
  static constexpr float kBlinkSeconds = 1;

  engine::Transform* infoTrans = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* bg = nullptr;
  engine::Label* costLbl = nullptr;  // live labels of the page
  engine::Label* rateLbl = nullptr;
  engine::Button* buyBtn = nullptr;
  engine::Color deActiveColor = engine::Color(0.45f, 0.47f, 0.55f, 1);

  int index = -1;
  BuildingBoostInfo* bInfo = nullptr;
  engine::Color initalBgColor = engine::Color::White();
  engine::Vec3 initalinfoLocalTransPos;
  BuildingBoosterWindow* window = nullptr;
  engine::TweenHandle blinkTween;
  engine::Notification<> refreshed;  // the row has recomputed itself (or shows another building)

  void SetIndex(int index, BuildingBoosterWindow* window);
  void Refresh();
  void Buy();
  // The row came into the list's focus zone (true) or left it.
  void OnFocus(bool entered);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateInteractable();
};

}  // namespace chipmerge
