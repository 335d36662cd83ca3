#pragma once
// How the autoplay aims in the minigame: it tries a fan of directions through the level's own
// predicted path (the same walk the path preview draws, against the same surfaces) and takes the
// one whose path comes nearest a goal before it comes near a destroyer.
#include <vector>

#include "engine/core/Math.h"

namespace chipmerge {

class MiniGamePigLevel;

struct MinigameAim {
  float degrees = 0;     // from straight up, positive to the right
  float distance = 0;    // how near the path comes to a goal (world units)
};

// The directions tried, degrees from straight up.
std::vector<float> MinigameAimFan();
// The best of the fan for the level as it stands now (moving parts where they are this moment).
MinigameAim ChooseMinigameAim(MiniGamePigLevel& level);
// The unit direction of an aim.
engine::Vec2 AimDirection(float degrees);

}  // namespace chipmerge
