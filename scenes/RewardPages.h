#pragma once
// The reward popups over the board: "OfflineEarningPopup" (what the board earned while the player
// was away) and "RewardMultiplyer" (an item reward, multiplied after an advertisement). Each is a
// card with the amount, an advertisement button with the multiplier and a plain collect button.
//
//   scenes::BuildRewardPages(canvasObject, *ui);   // before the UIAssistant starts
//
// Named objects (scripts can tap them): OfflineEarningPopupPanel/Card/{AdsBtn,Collect,Close} and
// RewardMultiplyerPanel/Card/{AdsBtn,Collect,Close}.
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class OfflineEarningPopup;
class RewardMultiplyer;
}  // namespace chipmerge

namespace scenes {

struct RewardPages {
  chipmerge::OfflineEarningPopup* offline = nullptr;
  chipmerge::RewardMultiplyer* multiplyer = nullptr;
};

RewardPages BuildRewardPages(engine::GameObject& canvas, chipmerge::UIAssistant& ui);

}  // namespace scenes
