#pragma once
// The minigame's level file (content/tables/minigame_levels.json): each level's title key, reward
// seconds, balls, launcher and aim, and its parts, in world units of the play field (origin at the
// screen's middle, y up; the field is kFieldHalfWidth to each side, kFieldBottom to kFieldTop).
//
//   {"levels": [{"name": "Minigame/Level1", "rewardTimeWarpSecond": 60, "balls": 3,
//                "launcher": [-2.6, -3.2], "aim": [0.6, 1],
//                "parts": [{"kind": "wall", "at": [0, 0], "size": [2, 0.3], "angle": 10},
//                          {"kind": "bumper", "at": [2, 1], "radius": 0.45},
//                          {"kind": "goal", "at": [2.5, 2], "size": [0.9, 0.7]},
//                          {"kind": "destroyer", "at": [0, -4.2], "size": [7.2, 0.3]},
//                          {"kind": "mover", "at": [0, 3], "size": [1.4, 0.3], "travel": [2, 0], "period": 4},
//                          {"kind": "spinner", "at": [0, 1], "size": [2.4, 0.25], "spin": 60}]}]}
//
// Every value is checked when read; a level with a fault is left out (the fault is logged with the
// level's number), the others stay. A part may carry "goal": true or "destroy": true on a mover or
// spinner to make it rescue or destroy (a moving goal), and "bounce" (0 to 1) on walls.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace chipmerge {

struct MiniGamePigPart {
  enum class Kind { Wall, Ramp, Bumper, Goal, Destroyer, Mover, Spinner };
  enum class Role { Solid, Goal, Destroy };
  Kind kind = Kind::Wall;
  Role role = Role::Solid;
  engine::Vec2 at;
  engine::Vec2 size{1, 1};
  float angle = 0;   // degrees, counter-clockwise
  float radius = 0;  // bumpers
  float bounce = 0;
  engine::Vec2 travel;  // movers
  float period = 0;
  float spin = 0;  // spinners, degrees per second
};

struct MiniGamePigLevelDesign {
  std::string name;
  int rewardTimeWarpSecond = 0;
  int balls = 3;
  engine::Vec2 launcher;
  engine::Vec2 aim{0, 1};
  std::vector<MiniGamePigPart> parts;
};

inline constexpr float kFieldHalfWidth = 3.6f;
inline constexpr float kFieldBottom = -4.4f;
inline constexpr float kFieldTop = 5.2f;

// The valid levels of the text; each fault found is appended to `problems`.
std::vector<MiniGamePigLevelDesign> ParseMiniGamePigLevels(std::string_view text, std::vector<std::string>& problems);
// The file's valid levels (faults and an unreadable file are logged as errors).
std::vector<MiniGamePigLevelDesign> LoadMiniGamePigLevels();

}  // namespace chipmerge
