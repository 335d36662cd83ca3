/*
 * Loads a stored float into a slider on enabling and after each press of an optional second
 * control, with Refresh doing the reading in both cases.
 */
#include "effects/SliderValueFromMemory.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace chipmerge {

void SliderValueFromMemory::Awake() {
  if (!slider) slider = GetComponent<engine::Slider>();
}

void SliderValueFromMemory::OnEnable() {
  // Assigning replaces an earlier link and OnDisable resets it, so presses are heard only while
  // this is enabled.
  if (alsoChangedBy) pressed_ = engine::Subscription(alsoChangedBy->onClick, [this] { Refresh(); });
  Refresh();
}

void SliderValueFromMemory::Refresh() {
  if (!slider || key.empty()) return;
  engine::Preferences& prefs = engine::Preferences::Instance();
  if (!prefs.HasKey(key)) return;
  const float stored = prefs.GetFloat(key, slider->value());
  // Catches infinity as well as NaN before either can reach the slider and its listeners.
  if (!std::isfinite(stored)) {
    engine::Log::Warning("the setting \"" + key + "\" is damaged; the slider keeps its value");
    return;
  }
  slider->SetValue(stored);
}

}  // namespace chipmerge
