#pragma once
// A small segmented gauge: SetValue(v) shows the first bars for v (0..1), each fading in a little
// after the one before.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace chipmerge {

class TimeGage : public engine::Component {
 public:
  engine::Transform* root = nullptr;  // punched when the value changes
  float colorTweenTime = 0.3f;
  float colorTweenInterval = 0.05f;
  engine::Color bgColor = engine::Color(0.1f, 0.12f, 0.2f, 1);
  engine::Color barColor = engine::Color::White();
  engine::Color barColora;
  std::vector<engine::Image*> bgRender;
  std::vector<engine::Image*> barRender;

  // Bars shown for v (clamped to 0..1) of n bars: i < trunc(v * 10 * n) / 10.
  static int ShownBars(float v, int n);
  void SetValue(float v);

 protected:
  void Awake() override;
};

}  // namespace chipmerge
