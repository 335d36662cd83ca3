/*
 * Animates a 1.8 s loop in three phases, press, slide and release, placing the finger relative to
 * the focus point every frame.
 */
#include "rewards/DragHint.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"

namespace chipmerge {

void DragHint::Update() {
  if (!focus || !finger) return;
  time_ += gameObject().engine().time().unscaledDeltaTime;
  const float cycle = 1.8f;
  const float t = std::fmod(time_, cycle);
  float along = 0, scale = 1, alpha = 1;
  if (t < 0.3f) {
    scale = 1.25f - 0.35f * (t / 0.3f);  // pressing down
    alpha = t / 0.3f;
  } else if (t < 1.2f) {
    const float u = (t - 0.3f) / 0.9f;
    // Smoothstep eases the slide in and out: u = 0.25 gives about 0.16, u = 0.5 gives 0.5.
    along = u * u * (3 - 2 * u);
    scale = 0.9f;
  } else {
    along = 1;
    // Grows from 0.9 to 1.2 while alpha falls to 0, so the jump back to the start is unseen.
    scale = 0.9f + 0.3f * ((t - 1.2f) / 0.6f);
    alpha = 1 - (t - 1.2f) / 0.6f;
  }
  const engine::Vec3 start = focus->position();
  finger->SetPosition({start.x + offset.x * along, start.y + offset.y * along, start.z});
  finger->SetLocalScale({scale, scale, 1});
  if (fingerGroup) fingerGroup->alpha = alpha;
}

}  // namespace chipmerge
