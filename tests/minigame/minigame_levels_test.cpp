// The level file and its checks, the shipped levels (each can be won), and the predicted path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "minigame/MiniGamePigLevelFile.h"
#include "minigame/MiniGamePigPath.h"
#include "minigame/minigame_scene.h"

namespace chipmerge {
namespace {

using engine::Vec2;

// Builds a file holding a single level from text spliced in unchecked. `fields` follows the aim
// directly, so it must be empty or bring its own leading comma, as in `, "balls": 4`. `parts` is
// the inside of the array, its objects separated by commas.
std::string OneLevel(const std::string& fields, const std::string& parts) {
  return R"({"levels": [{"name": "Minigame/Level1", "rewardTimeWarpSecond": 60, "launcher": [-2.6, -3], "aim": [0.5, 1])" +
         fields + R"(, "parts": [)" + parts + "]}]}";
}
// A valid goal, so that a case built on it can fail only for the fault it adds.
const std::string kGoal = R"({"kind": "goal", "at": [2, 1], "size": [1, 0.7]})";

// Each row spoils one thing in an otherwise valid level. The two rows with an empty fault show
// that the optional fields and a goal on a moving part are accepted.
TEST(MinigameLevelFile, ALevelWithAFaultIsLeftOutAndSaysWhy) {
  const struct {
    std::string text;
    std::string fault;  // empty: the level is kept
  } cases[] = {
      {OneLevel("", kGoal), ""},
      {OneLevel(R"(, "balls": 4)", kGoal + R"(, {"kind": "mover", "at": [0, 2], "size": [1, 0.3], "travel": [2, 0], "period": 3, "goal": true})"), ""},
      {OneLevel("", R"({"kind": "wall", "at": [0, 0], "size": [1, 1]})"), "it has no goal"},
      {OneLevel("", kGoal + R"(, {"kind": "trampoline", "at": [0, 0]})"), "unknown kind \"trampoline\""},
      {OneLevel("", kGoal + R"(, {"kind": "wall", "at": [9, 0], "size": [1, 1]})"), "at is outside"},
      {OneLevel("", kGoal + R"(, {"kind": "wall", "at": [0, 0], "size": [0, 1]})"), "size is outside"},
      {OneLevel("", kGoal + R"(, {"kind": "bumper", "at": [0, 0]})"), "radius is not a number"},
      {OneLevel("", kGoal + R"(, {"kind": "mover", "at": [3, 0], "size": [1, 0.3], "travel": [2, 0], "period": 3})"), "travels off the field"},
      {OneLevel("", kGoal + R"(, {"kind": "spinner", "at": [0, 0], "size": [2, 0.3], "spin": 30, "goal": true, "destroy": true})"), "both rescues and destroys"},
      {OneLevel(R"(, "balls": 0)", kGoal), "balls is outside"},
      {OneLevel(R"(, "balls": 2.5)", kGoal), "balls is not a whole number"},
      {R"({"levels": [{"name": "Minigame/Level1", "launcher": [0, 0], "aim": [0, 1], "parts": [)" + kGoal + "]}]}", "rewardTimeWarpSecond is missing"},
      {R"({"levels": [{"name": "", "rewardTimeWarpSecond": 5, "launcher": [0, 0], "aim": [0, 1], "parts": []}]})", "it has no name"},
      {OneLevel("", kGoal).replace(OneLevel("", kGoal).find("[0.5, 1]"), 8, "[0, 0]"), "its aim has no direction"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const auto levels = ParseMiniGamePigLevels(c.text, problems);
    if (c.fault.empty()) {
      EXPECT_EQ(levels.size(), 1u) << c.text;
      EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
    } else {
      EXPECT_TRUE(levels.empty()) << c.text;
      // Asserted, not just expected, because the lines below index problems[0].
      ASSERT_EQ(problems.size(), 1u) << c.text;
      EXPECT_NE(problems[0].find("level 1 is left out: "), std::string::npos) << problems[0];
      EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
    }
  }
  // Text that is no usable level file costs all levels but gives one problem for the whole file:
  // empty, wrong top-level type, wrong type of levels, cut off, and a byte that is not valid
  // UTF-8.
  for (const char* broken : {"", "[]", "{\"levels\": 3}", "{\"levels\": [", "\xff"}) {
    std::vector<std::string> problems;
    EXPECT_TRUE(ParseMiniGamePigLevels(broken, problems).empty());
    EXPECT_EQ(problems.size(), 1u) << broken;
  }
}

TEST(MinigameLevelFile, OneBadLevelLeavesTheOthers) {
  std::vector<std::string> problems;
  const std::string good = R"({"name": "Minigame/Level2", "rewardTimeWarpSecond": 90, "launcher": [0, 0], "aim": [0, 1], "parts": [)" + kGoal + "]}";
  // The bad entry sits in the middle to show that reading goes on after it and that the message
  // counts from 1 by place in the file. The good level appears twice, so a repeated name is no
  // fault.
  const auto levels = ParseMiniGamePigLevels(R"({"levels": [)" + good + R"(, {"name": "x"}, )" + good + "]}", problems);
  EXPECT_EQ(levels.size(), 2u);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("level 2 is left out"), std::string::npos);
}

TEST(MinigameLevelFile, TheShippedLevelsAreFiveAndPayMoreAsTheyGetHarder) {
  const auto levels = LoadMiniGamePigLevels();
  ASSERT_EQ(levels.size(), 5u);
  for (size_t i = 1; i < levels.size(); ++i)
    EXPECT_GT(levels[i].rewardTimeWarpSecond, levels[i - 1].rewardTimeWarpSecond) << levels[i].name;
}

// Every shipped level can be won: of a fan of throws from its launcher, some reach a pig (balls
// pass through each other, so each flies as it would alone).
TEST(MinigameLevelFile, EveryShippedLevelHasAThrowThatRescuesAPig) {
  testing::MinigameScene scene;
  scene.Seed();
  scene.Start();
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE("level " + std::to_string(index + 1));
    MiniGamePigLevel& level = scene.Open(index);
    // One ball for each throw of the fan below: from -70 to 70 in steps of 2 makes 140 / 2 + 1 =
    // 71.
    level.initalBallCount = 71;
    scene.StartWithDiamonds();
    for (int degrees = -70; degrees <= 70; degrees += 2) {
      const float r = static_cast<float>(degrees) * 3.14159265f / 180.f;
      // The angle is measured from straight up: 0 gives (0, 1), and 70 gives about (0.94, 0.34),
      // to the right.
      level.AimAlong({std::sin(r), std::cos(r)});
      level.FireBall();
    }
    // Waits at most 14 seconds, a little more than the thirteen after which a resting ball is
    // lost, and stops early once none is left.
    for (int i = 0; i < 14 && scene.ThrownAlive() > 0; ++i) scene.Seconds(1);
    EXPECT_GE(scene.menu().rescueCount(), 1);
    UIAssistant::main->ShowPage(scenes::kMinigameLevelsPage);
    scene.Seconds(1);
  }
}

TEST(MinigamePath, InTheOpenThePathFollowsTheThrowsParabola) {
  const Vec2 g{0, -9.81f};
  const Vec2 v0{4, 9};
  // Fine steps: the walk comes close to y = v0y t - g t^2 / 2 at the point's own x (t = x / v0x).
  const auto fine = PredictPath({0, 0}, v0, g, {200, 0.05f, 0.92f}, {});
  // One point fewer than the 200 asked for, as with 14 of 15 below. The empty raycast means
  // nothing is ever hit.
  ASSERT_EQ(fine.size(), 199u);
  for (const Vec2 p : fine) {
    const float t = p.x / v0.x;
    // For example, at x = 4, t is 1 and y should be near 9 - 4.905 = 4.095.
    EXPECT_NEAR(p.y, v0.y * t - 0.5f * 9.81f * t * t, 0.12f) << p.x;
  }
  // The preview's own steps are a step apart and bend the same way: up, over the top, down.
  const auto points = PredictPath({0, 0}, v0, g, {15, 1.0f, 0.92f}, {});
  ASSERT_EQ(points.size(), 14u);
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_NEAR(Vec2::Distance(points[i], points[i - 1]), 1.0f, 0.35f);
    EXPECT_GT(points[i].x, points[i - 1].x);
  }
  // The top lies at t = 9 / 9.81, about 0.92, so near x = 3.7 and y = 4.1. The fourth point is
  // still climbing towards it, while the last is far down the other side.
  EXPECT_GT(points[3].y, points[0].y);
  EXPECT_LT(points.back().y, points[3].y);
}

TEST(MinigamePath, AtASurfaceThePathStopsShortAndComesBackReflected) {
  // A wall standing at x = 2, facing left.
  const PathRaycast wall = [](Vec2 from, Vec2 direction, float distance) {
    // A ray going left or straight up or down cannot meet this face. Returning here also avoids
    // dividing by zero and lets the reflected path leave the wall.
    if (direction.x <= 0) return PathHit{};
    // Turns the gap in x into a length along the ray, which takes a direction of unit length: from
    // x = 1.5 with direction.x = 0.8 it is 0.5 / 0.8 = 0.625, a hit within a step of 1.
    const float along = (2 - from.x) / direction.x;
    return along >= 0 && along <= distance ? PathHit{true, along, {-1, 0}} : PathHit{};
  };
  const auto points = PredictPath({0, 0}, {10, 2}, {0, -9.81f}, {15, 1.0f, 0.92f}, wall);
  // Starts left of the launch point, so an empty path would fail the lower bound below.
  float furthest = -1;
  for (const Vec2 p : points) furthest = std::max(furthest, p.x);
  EXPECT_LT(furthest, 2.0f);
  EXPECT_GT(furthest, 1.8f);
  EXPECT_LT(points.back().x, 0.5f);  // on its way back
}

}  // namespace
}  // namespace chipmerge
