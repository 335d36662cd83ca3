#pragma once
// The bonus carrier over the board and the page of power offers.
//
//   scenes::BuildBonusCarrier(fieldPanel);    // the carrier flies across the scenery band
//   scenes::BuildBonusOffers(canvasObject, ui);  // "PowerOffers", opened from the bottom bar
//
// The carrier: FieldPanel/BonusCarrier holds the two ends of its path (Left, Right, just off the
// screen's edges) and the carrier itself (Carrier: the button), with its picture (Carrier/Picture,
// mirrored for right-to-left flights) and the sign under it showing either the power offered
// (Carrier/Sign/Power/Amount) or the chips (Carrier/Sign/Chips/Count, "X 3"). Its manager sits on
// a root object of its own so the carrier's rhythm goes on while other pages cover the board.
//
// The offers page (named objects scripts can tap): PowerOffersPanel/Card/TimeWarp/Buy,
// PowerOffersPanel/Card/PowerPack/Buy, PowerOffersPanel/Card/Close; the opening button is
// FieldPanel/BottomBar/PowerOffersButton, at the bar's right end.
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class CPanel;
class DiamondToPower;
class RealTimeBonusManager;
class TimeWrapPower;
}  // namespace chipmerge

namespace scenes {

inline constexpr const char* kPowerOffersPage = "PowerOffers";

// The offers' prices and amounts.
inline constexpr int kTimeWarpDiamonds = 30;
inline constexpr int kTimeWarpHours = 1;
inline constexpr int kPowerPackDiamonds = 20;
inline constexpr int kPowerPackHours = 2;

struct BonusCarrier {
  chipmerge::RealTimeBonusManager* manager = nullptr;
  engine::GameObject* carrier = nullptr;  // the moving button, hidden between flights
};

struct BonusOffers {
  chipmerge::UIAssistant::Page* page = nullptr;  // "PowerOffers", held by the assistant
  chipmerge::CPanel* panel = nullptr;
  chipmerge::TimeWrapPower* timeWarp = nullptr;
  chipmerge::DiamondToPower* powerPack = nullptr;
  engine::GameObject* openButton = nullptr;  // in the field's bottom bar; null without one
};

// Builds the carrier under the field's panel object (full screen) while the scene is built.
BonusCarrier BuildBonusCarrier(engine::GameObject& fieldPanel);
// Builds the offers page under the canvas object (before the UIAssistant starts) and its opening
// button in the field's bottom bar, when the canvas has one.
BonusOffers BuildBonusOffers(engine::GameObject& canvas, chipmerge::UIAssistant& ui);

}  // namespace scenes
