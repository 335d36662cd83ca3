#pragma once
// The turbo on the field and its item shop:
//
//   the tap area      FieldPanel's scenery band is the turbo's tap target (a TurboSlot collider
//                     behind the scenery's bonus cell, which wins where both lie)
//   the gauge         TurboReadout at the band's top left: the power per second with the turbo
//                     (TurboReadout/Power) and the turbo rate (TurboReadout/Rate); TurboGauge right
//                     under it, filling from left to right
//   "TurboBoosterShop" a card over the board: the current item, the next one with its price in
//                     diamonds (TurboShopPanel/Card/Next/Buy), the close button (…/Card/Close);
//                     reached from the entry "Turbo" of the Boosts place
//   the tutorial      a second step of the help "Turbo" (HelpTurbo): five taps on the band
//
//   scenes::BuildTurbo(engine, canvasObject, ui, &boosts);   // after the Boosts place
//   scenes::AddTurboHelp();                                  // after the board's helps
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class TurboBoosterShop;
class TurboManager;
class TurboSlot;
}  // namespace chipmerge

namespace scenes {

class BoostsPlace;

inline constexpr const char* kTurboShopPage = "TurboBoosterShop";

struct TurboLayout {
  chipmerge::TurboManager* manager = nullptr;
  chipmerge::TurboSlot* slot = nullptr;
  chipmerge::TurboBoosterShop* shop = nullptr;
  chipmerge::UIAssistant::Page* shopPage = nullptr;
};

// Brings the turbo manager when the scene has none yet.
TurboLayout BuildTurbo(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui,
                       BoostsPlace* place = nullptr);
// Adds the five taps on the band to the help "Turbo" (scenes::BuildBoard adds the help).
void AddTurboHelp();

}  // namespace scenes
