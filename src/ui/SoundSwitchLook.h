#pragma once
// Shows a sound switch's state every frame: the track lit or dark, the knob at the right or the left
// end of it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "ui/SetSoundBtn.h"

namespace chipmerge {

class SoundSwitchLook : public engine::Component {
 public:
  SoundSwitchLook(SetSoundBtn& sound, engine::Image& track, engine::RectTransform& knob)
      : sound_(&sound), track_(&track), knob_(&knob) {}
  engine::Color onColor = engine::Color::White();
  engine::Color offColor = engine::Color::Black();
  float knobTravel = 22;  // canvas units either side of the middle

 protected:
  void OnEnable() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show() {
    if (!sound_ || !track_ || !knob_) return;
    const bool on = sound_->IsOn();
    track_->color = on ? onColor : offColor;
    knob_->SetAnchoredPosition({on ? knobTravel : -knobTravel, 0});
  }
  engine::Ref<SetSoundBtn> sound_;
  engine::Ref<engine::Image> track_;
  engine::Ref<engine::RectTransform> knob_;
};

}  // namespace chipmerge
