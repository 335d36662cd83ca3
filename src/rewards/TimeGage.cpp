/*
 * Lights the first bars of a segmented gauge for a value and restarts the fade of every bar, each
 * from barColora to barColor.
 */
#include "rewards/TimeGage.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/render/Image.h"

namespace chipmerge {

int TimeGage::ShownBars(float v, int n) {
  const float clamped = std::clamp(v, 0.f, 1.f);
  // Truncates twice: v = 0.55 with 4 bars gives 22, then 22 / 10 = 2 bars.
  return static_cast<int>(clamped * 10 * static_cast<float>(n)) / 10;
}

void TimeGage::Awake() {
  barColora = barColor;
  barColora.a = 0;
  for (engine::Image* bg : bgRender)
    if (bg) bg->color = bgColor;
  for (engine::Image* bar : barRender)
    if (bar) bar->color = barColor;
}

void TimeGage::SetValue(float v) {
  if (root) {
    engine::Tweens::Kill(root->gameObject(), true);
    engine::Tweens::PunchScale(*root, {0.08f, 0.08f, 0}, 0.3f, 4).SetUpdate(true);
  }
  const int shown = ShownBars(v, static_cast<int>(barRender.size()));
  for (size_t i = 0; i < barRender.size(); ++i) {
    engine::Image* bar = barRender[i];
    if (!bar) continue;
    // A fade still running from the last call would overwrite the colour reset below.
    engine::Tweens::Kill(bar->gameObject());
    bar->gameObject().SetActive(static_cast<int>(i) < shown);
    bar->color = barColora;
    engine::Tweens::Color(*bar, barColor, colorTweenTime)
        .SetDelay(colorTweenInterval * static_cast<float>(i))
        .SetUpdate(true);
  }
}

}  // namespace chipmerge
