#pragma once
// The turbo on the field and its item shop:
//
//   the tap area      FieldPanel's scenery band is the turbo's tap target (a TurboSlot collider
//                     behind the scenery's bonus cell, which wins where both lie)
//   the gauge         TurboGauge at the band's right edge, filling upwards; TurboReadout at its
//                     top left: the power per second with the turbo (TurboReadout/Power) and the
//                     turbo rate (TurboReadout/Rate)
//   "TurboBoosterShop" a card over the board: the current item, the next one with its price in
//                     diamonds (TurboShopPanel/Card/Next/Buy), the close button (…/Card/Close)
//   the tutorial      a second step of the help "Turbo" (HelpTurbo): five taps on the band
//
// Build it after the board (scenes::BuildBoard), which brings the turbo manager and the helps:
//
//   scenes::BuildTurbo(engine, canvasObject, ui);
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class TurboBoosterShop;
class TurboManager;
class TurboSlot;
}  // namespace chipmerge

namespace scenes {

inline constexpr const char* kTurboShopPage = "TurboBoosterShop";

struct TurboLayout {
  chipmerge::TurboManager* manager = nullptr;
  chipmerge::TurboSlot* slot = nullptr;
  chipmerge::TurboBoosterShop* shop = nullptr;
  chipmerge::UIAssistant::Page* shopPage = nullptr;
};

TurboLayout BuildTurbo(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui);

}  // namespace scenes
