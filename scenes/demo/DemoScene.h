#pragma once
// A showcase of the engine's interface: buttons (one disabled), a slider driving filled images,
// toggles (a group among them), a recycling list of a hundred rows, labels in English and Korean,
// and two cameras drawing sprites behind the interface. `chipmerge --demo` runs it.
//
// Named objects scripts can aim at (tap ui:NAME, expect text NAME ...):
//   Demo/TapButton, Demo/ResetButton, Demo/LockedButton, Demo/TapCount ("Taps: N"),
//   Demo/PowerSlider, Demo/PowerValue ("50%"), Demo/NightToggle, Demo/SparkleToggle,
//   Demo/EnglishToggle, Demo/KoreanToggle, Demo/ChipList, Demo/FocusLabel.
#include "engine/core/Engine.h"

namespace scenes {

inline constexpr const char* kDemoScene = "demo";

// Registers the scene "demo". Loading it adds an event system to the engine when there is none.
void RegisterDemoScene(engine::Engine& engine);

}  // namespace scenes
