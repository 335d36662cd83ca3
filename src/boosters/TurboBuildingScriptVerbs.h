#pragma once
// What scripts say about the turbo and the buildings:
//
//   tap turbo                    the middle of the turbo's tap area over the scenery
//   tap building:3               the buy button of building 3's row, while the window shows it
//   expect turbo made            the turbo's state: idle, tapping or made
//   expect turbo-rate >= 0.5     the turbo rate (1 right after a tap, the item's rate between taps)
//   expect worker-speed > 1      the animation speed of the scenery's workers
//   expect income-rate = 0.1     the sum of the money rates the income adds (the board's rate)
//   expect building 3 bought     or: open (not bought)
#include "engine/script/Script.h"

namespace chipmerge {

void RegisterTurboBuildingScriptVerbs(engine::ScriptVerbs& verbs = engine::ScriptVerbs::Default());

}  // namespace chipmerge
