/*
 * Teaches the script engine two pointer targets and one check. Words are parsed when they are
 * resolved, but the closures handed back look up the shown level on each call, through LevelShown.
 * A script can therefore name a point or a fact before the level exists; the ScriptError comes
 * only if none is shown when the value is needed.
 */
#include "minigame/MinigameScriptVerbs.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/render/Camera.h"
#include "engine/script/ScriptCompare.h"
#include "minigame/MiniGamPigBall.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigMenu.h"

namespace chipmerge {

namespace {

using engine::ScriptArgs;
using engine::ScriptError;
using engine::Vec2;

constexpr const char* kLauncher = "minigame:launcher";
constexpr const char* kAimPrefix = "minigame:aim:";
constexpr float kAimReach = 2.5f;  // world units from the launcher a scripted aim points at

MiniGamePigLevel& LevelShown() {
  MiniGamePigMenu* menu = MiniGamePigMenu::main;
  MiniGamePigLevel* level = menu ? menu->mpLevel.get() : nullptr;
  if (!level) throw ScriptError("no minigame level is shown");
  return *level;
}

Vec2 ScreenOf(Vec2 world) {
  MiniGamePigLevel& level = LevelShown();
  if (!level.cam) throw ScriptError("the minigame level has no camera");
  return level.cam->WorldToScreenPoint({world.x, world.y, 0}).xy();
}

Vec2 Launcher() {
  MiniGamePigLevel& level = LevelShown();
  if (!level.ballRoot) throw ScriptError("the minigame level has no launcher");
  return level.ballRoot->position().xy();
}

// Relies on the check having refused unknown names: whatever matches no branch gets the "playing"
// answer, so a new name in kSaid needs its own branch here.
long long Fact(const std::string& what) {
  MiniGamePigLevel& level = LevelShown();
  if (what == "flying") {
    long long flying = 0;
    for (const auto& ball : level.lSpawnedBall)
      if (ball && ball->IsThrown()) ++flying;
    return flying;
  }
  if (what == "ready") return level.ballCount;
  if (what == "bounces") return level.bounces;
  if (what == "rescued") return level.menu ? level.menu->rescueCount() : 0;
  return level.menu && level.menu->isPlayGame ? 1 : 0;  // "playing"
}

}  // namespace

void RegisterMinigameScriptVerbs(engine::ScriptVerbs& verbs) {
  verbs.RegisterTarget({kLauncher, "minigame:aim:DEGREES"}, [](const std::string& word) -> std::optional<engine::PointSource> {
    if (word == kLauncher) return [] { return ScreenOf(Launcher()); };
    // None means the word is not one of these targets; a word with the prefix but a bad angle is
    // an error instead.
    if (word.rfind(kAimPrefix, 0) != 0) return std::nullopt;
    const std::optional<double> degrees = engine::ParseDecimal(word.substr(std::string(kAimPrefix).size()));
    if (!degrees || std::fabs(*degrees) > 180) throw ScriptError(word + ": the aim is degrees from straight up, -180 to 180");
    const float r = static_cast<float>(*degrees) * std::numbers::pi_v<float> / 180.f;
    // Sine goes to x and cosine to y because 0 degrees is straight up and positive angles turn
    // right: 30 gives (0.5, 0.87) times 2.5, about (1.25, 2.17) from the launcher.
    return [r] { return ScreenOf(Launcher() + Vec2{std::sin(r), std::cos(r)} * kAimReach); };
  });
  verbs.RegisterCheck("minigame", [](const ScriptArgs& a) {
    a.ExpectCount(3, 3, "flying|ready|rescued|bounces|playing OP COUNT");
    static const std::map<std::string, const char*> kSaid = {{"flying", "thrown balls are in play"},
                                                             {"ready", "balls are left to throw"},
                                                             {"rescued", "pigs are rescued"},
                                                             {"bounces", "bounces happened"},
                                                             {"playing", "is the game running (1 yes, 0 no)"}};
    const auto it = kSaid.find(a[0]);
    if (it == kSaid.end()) throw ScriptError("expect minigame takes flying, ready, rescued, bounces or playing, not " + a[0]);
    // The closures capture copies of the name and the phrase pointer, so they do not depend on how
    // long the arguments live.
    const std::string what = a[0];
    const char* said = it->second;
    return engine::CountCheck(a, 1, [what] { return Fact(what); },
                              [said](long long n) { return std::to_string(n) + " " + said; });
  });
}

}  // namespace chipmerge
