#pragma once
// The buildings: their manager with the table, the window "BuildingBoost" and its little world.
//
//   the world    BuildingScene (layer of the scenery, shown while the window is): a backdrop in the
//                scenery's band and the sixteen plots, in two rows, where the bought buildings stand
//   the window   BuildingPanel/Card: the list of rows (BuildingPanel/Card/List/Content/Cell N, with
//                Plate/Buy), the focus frame across the list's middle, the close button (Card/Close)
//   the entry    "Buildings" in the Boosts place (its rows built, bought and its badge), and the
//                badge BuildingNotice on the place's opening button, shown while a building is
//                affordable
//
//   scenes::BuildBuildings(engine, canvasObject, ui, &boosts);   // after the Boosts place
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class BuildingBoosterManager;
class BuildingBoosterWindow;
}  // namespace chipmerge

namespace scenes {

class BoostsPlace;

struct BuildingPage {
  chipmerge::BuildingBoosterManager* manager = nullptr;
  chipmerge::BuildingBoosterWindow* window = nullptr;
  chipmerge::UIAssistant::Page* page = nullptr;
};

// Without a place the window is only reached by its page name, and the manager has no badge.
BuildingPage BuildBuildings(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui,
                            BoostsPlace* place = nullptr);

}  // namespace scenes
