/*
 * Turns the JSON level list into checked design structs, so that a fault in one level costs only
 * that level. The loader reads the whole file and passes its text to the parser, which goes level
 * by level and, inside a level, part by part. The small readers throw at the first bad value, and
 * nothing catches that until the per-level handler, so a half-read level never reaches the result.
 * Faults end up as lines in the caller's problem list, which the loader logs at the end.
 */
#include "minigame/MiniGamePigLevelFile.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolders.h"

namespace chipmerge {

namespace {

using json = nlohmann::json;
using engine::Vec2;

// Thrown when a value breaks the level rules. As a std::runtime_error it is caught by the same
// std::exception handler as the JSON library's own exceptions.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

float Number(const json& value, const char* what, float low, float high) {
  if (!value.is_number()) throw Fault(std::string(what) + " is not a number");
  const double number = value.get<double>();
  // A hair of slack, so an edge written in decimals (7.2 for the field's width) is on the field.
  constexpr double kSlack = 1e-4;
  // 2 * 3.6f is really about 7.1999998, so without the slack a width of 7.2 would be refused. A
  // value within the slack is kept as written, not clamped to the limit.
  if (!std::isfinite(number) || number < low - kSlack || number > high + kSlack)
    throw Fault(std::string(what) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<float>(number);
}

// The fallback covers only an absent key. A key that is present with null or text still goes
// through Number and is a fault.
float Optional(const json& object, const char* key, float fallback, float low, float high) {
  return object.contains(key) ? Number(object.at(key), key, low, high) : fallback;
}

// A fallback below `low` marks the key as required: -1 with a low of 1 makes a missing key a
// fault, while 3 with a low of 1 is simply returned.
int Whole(const json& object, const char* key, int fallback, int low, int high) {
  if (!object.contains(key)) {
    if (fallback < low) throw Fault(std::string(key) + " is missing");
    return fallback;
  }
  const json& value = object.at(key);
  // A number written with a decimal point is refused even when its value is whole: 3 passes, 3.0
  // does not.
  if (!value.is_number_integer()) throw Fault(std::string(key) + " is not a whole number");
  const long long number = value.get<long long>();
  // Compared as long long before narrowing, so 3000000000 is reported as out of range instead of
  // wrapping to some other int.
  if (number < low || number > high)
    throw Fault(std::string(key) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(number);
}

Vec2 Pair(const json& object, const char* key, Vec2 low, Vec2 high) {
  if (!object.contains(key)) throw Fault(std::string(key) + " is missing");
  const json& value = object.at(key);
  if (!value.is_array() || value.size() != 2) throw Fault(std::string(key) + " is not a pair of numbers");
  return {Number(value[0], key, low.x, high.x), Number(value[1], key, low.y, high.y)};
}

// Limits the point itself, not the extent of what stands there: a wall centred on the field's edge
// may reach beyond it.
Vec2 InField(const json& object, const char* key) {
  return Pair(object, key, {-kFieldHalfWidth, kFieldBottom}, {kFieldHalfWidth, kFieldTop});
}

MiniGamePigPart::Kind KindOf(const json& part) {
  static const std::pair<const char*, MiniGamePigPart::Kind> kKinds[] = {
      {"wall", MiniGamePigPart::Kind::Wall},         {"ramp", MiniGamePigPart::Kind::Ramp},
      {"bumper", MiniGamePigPart::Kind::Bumper},     {"goal", MiniGamePigPart::Kind::Goal},
      {"destroyer", MiniGamePigPart::Kind::Destroyer}, {"mover", MiniGamePigPart::Kind::Mover},
      {"spinner", MiniGamePigPart::Kind::Spinner}};
  if (!part.contains("kind") || !part.at("kind").is_string()) throw Fault("a part has no kind");
  const std::string kind = part.at("kind").get<std::string>();
  // The match is exact and case-sensitive, so "Wall" is an unknown kind.
  for (const auto& [name, value] : kKinds)
    if (kind == name) return value;
  throw Fault("a part is of the unknown kind \"" + kind + "\"");
}

MiniGamePigPart ReadPart(const json& object) {
  if (!object.is_object()) throw Fault("a part is not an object");
  MiniGamePigPart part;
  part.kind = KindOf(object);
  part.at = InField(object, "at");
  part.angle = Optional(object, "angle", 0, -360, 360);
  part.bounce = Optional(object, "bounce", 0, 0, 1);
  using Kind = MiniGamePigPart::Kind;
  if (part.kind == Kind::Bumper) {
    // A missing radius is passed on as a JSON null, which Number refuses with "radius is not a
    // number"; this is how a required number is enforced here, and for `period` and `spin` below.
    part.radius = Number(object.contains("radius") ? object.at("radius") : json(), "radius", 0.1f, 1.5f);
    // Read a second time because a bumper without the key should bounce at 0.9, not at the 0 that
    // other kinds get.
    part.bounce = Optional(object, "bounce", 0.9f, 0, 1);
  } else {
    part.size = Pair(object, "size", {0.1f, 0.1f}, {2 * kFieldHalfWidth, kFieldTop - kFieldBottom});
  }
  if (part.kind == Kind::Mover) {
    part.travel = Pair(object, "travel", {-2 * kFieldHalfWidth, kFieldBottom - kFieldTop},
                       {2 * kFieldHalfWidth, kFieldTop - kFieldBottom});
    part.period = Number(object.contains("period") ? object.at("period") : json(), "period", 0.5f, 60);
    // `at` is already known to be on the field, so checking the far end covers the whole straight
    // slide. A mover at x 3 with a travel of 1 would end at 4, past 3.6, and is refused. The slack
    // matches the one in Number.
    const Vec2 end = part.at + part.travel;
    if (std::fabs(end.x) > kFieldHalfWidth + 1e-4f || end.y < kFieldBottom - 1e-4f || end.y > kFieldTop + 1e-4f)
      throw Fault("a mover travels off the field");
  }
  if (part.kind == Kind::Spinner)
    part.spin = Number(object.contains("spin") ? object.at("spin") : json(), "spin", -720, 720);
  part.role = part.kind == Kind::Goal        ? MiniGamePigPart::Role::Goal
              : part.kind == Kind::Destroyer ? MiniGamePigPart::Role::Destroy
                                             : MiniGamePigPart::Role::Solid;
  // Only moving kinds may choose their role; on any other kind the two flags are not read and the
  // kind alone decides.
  if (part.kind == Kind::Mover || part.kind == Kind::Spinner) {
    // A flag that is present but not a boolean makes value() throw, which drops the level like any
    // other fault.
    const bool goal = object.value("goal", false), destroy = object.value("destroy", false);
    if (goal && destroy) throw Fault("a part both rescues and destroys");
    if (goal) part.role = MiniGamePigPart::Role::Goal;
    if (destroy) part.role = MiniGamePigPart::Role::Destroy;
  }
  return part;
}

MiniGamePigLevelDesign ReadLevel(const json& object) {
  if (!object.is_object()) throw Fault("it is not an object");
  MiniGamePigLevelDesign level;
  if (!object.contains("name") || !object.at("name").is_string() || object.at("name").get<std::string>().empty())
    throw Fault("it has no name");
  level.name = object.at("name").get<std::string>();
  // The fallback of -1 lies below the lowest allowed value, so the reward has to be given, whereas
  // `balls` may be left out and is then 3.
  level.rewardTimeWarpSecond = Whole(object, "rewardTimeWarpSecond", -1, 1, 86400);
  level.balls = Whole(object, "balls", 3, 1, 10);
  level.launcher = InField(object, "launcher");
  level.aim = Pair(object, "aim", {-1, -1}, {1, 1});
  // Each component may be 0 on its own, but not nearly both: (0.05, 0.05) has a length of about
  // 0.07 and is refused. The vector is stored as written, not normalised.
  if (level.aim.Length() < 0.1f) throw Fault("its aim has no direction");
  if (!object.contains("parts") || !object.at("parts").is_array()) throw Fault("it has no parts");
  for (const json& part : object.at("parts")) level.parts.push_back(ReadPart(part));
  bool goal = false;
  // Looks at the role rather than the kind, so a mover or spinner with "goal": true is enough to
  // make the level winnable.
  for (const MiniGamePigPart& part : level.parts) goal = goal || part.role == MiniGamePigPart::Role::Goal;
  if (!goal) throw Fault("it has no goal");
  return level;
}

}  // namespace

// Appends to `problems` without clearing it. Text that is not JSON, or that has no list of levels,
// gives one problem and an empty result instead of an exception.
std::vector<MiniGamePigLevelDesign> ParseMiniGamePigLevels(std::string_view text, std::vector<std::string>& problems) {
  std::vector<MiniGamePigLevelDesign> levels;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    problems.push_back(std::string("the file is not JSON (") + e.what() + ")");
    return levels;
  }
  if (!doc.is_object() || !doc.contains("levels") || !doc.at("levels").is_array()) {
    problems.push_back("the file has no list of levels");
    return levels;
  }
  int number = 0;
  for (const json& level : doc.at("levels")) {
    // Counted before reading, so the number in a message is the level's 1-based place in the file
    // even when earlier levels were left out.
    ++number;
    try {
      levels.push_back(ReadLevel(level));
    } catch (const std::exception& e) {
      problems.push_back("level " + std::to_string(number) + " is left out: " + e.what());
    }
  }
  return levels;
}

std::vector<MiniGamePigLevelDesign> LoadMiniGamePigLevels() {
  const auto path = engine::ContentFolder() / "tables" / "minigame_levels.json";
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> problems;
  std::vector<MiniGamePigLevelDesign> levels;
  // An unreadable file joins the same problem list, so the caller gets an empty vector and the log
  // gets one error.
  if (!in) {
    problems.push_back("it cannot be read");
  } else {
    std::stringstream text;
    text << in.rdbuf();
    levels = ParseMiniGamePigLevels(text.str(), problems);
  }
  for (const std::string& problem : problems)
    engine::Log::Error("the minigame levels " + path.string() + ": " + problem);
  return levels;
}

}  // namespace chipmerge
