#pragma once
// Shows an on/off switch's state every frame: the track lit or dark, the knob at the right or the
// left end of it. `isOn` asks the switch (a sound, notification or analytics setting).
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

namespace chipmerge {

class SwitchLook : public engine::Component {
 public:
  SwitchLook(std::function<bool()> isOn, engine::Image& track, engine::RectTransform& knob)
      : isOn_(std::move(isOn)), track_(&track), knob_(&knob) {}
  engine::Color onColor = engine::Color::White();
  engine::Color offColor = engine::Color::Black();
  float knobTravel = 22;  // canvas units either side of the middle

 protected:
  void OnEnable() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show() {
    if (!isOn_ || !track_ || !knob_) return;
    const bool on = isOn_();
    track_->color = on ? onColor : offColor;
    knob_->SetAnchoredPosition({on ? knobTravel : -knobTravel, 0});
  }
  std::function<bool()> isOn_;
  engine::Ref<engine::Image> track_;
  engine::Ref<engine::RectTransform> knob_;
};

}  // namespace chipmerge
