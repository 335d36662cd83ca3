#pragma once
// A slider that shows a stored setting: each time it is enabled it takes the float stored in the
// preferences under `key` (its listeners hear it, as from a finger). A missing key leaves it as it
// is; a damaged value (not a number) is logged and left alone too. When another control changes
// the same setting (`alsoChangedBy`, a switch's button), it reads it again after each press.
//
//   auto& memory = volume.AddComponent<SliderValueFromMemory>();
//   memory.key = AudioAssistant::kMusicVolumeKey;
#include <string>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Slider;
}

namespace chipmerge {

class SliderValueFromMemory : public engine::Component {
 public:
  std::string key;
  engine::Slider* slider = nullptr;  // the one on this object when not set
  // Listened to from enabling on, so a control enabled before it has changed the setting first.
  engine::Button* alsoChangedBy = nullptr;

  // Sets the slider from the preferences now.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { pressed_.Reset(); }

 private:
  engine::Subscription pressed_;
};

}  // namespace chipmerge
