// The built-in checks: labels, active objects, screenshots and preferences.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Label.h"
#include "engine/script/BuiltInVerbs.h"
#include "engine/script/ScriptCompare.h"

namespace engine {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The pixels of a PNG as 32-bit RGBA, with its size.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
};
// Converts the loaded image to RGBA32 whatever format it had, so that two pictures can be compared
// as plain numbers. The first surface is freed before the conversion result is tested, which
// releases it on failure too; both failures end in a ScriptError.
Picture ReadPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw ScriptError("cannot read the picture '" + path + "'");
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw ScriptError("cannot read the picture '" + path + "'");
  Picture p;
  p.w = rgba->w;
  p.h = rgba->h;
  p.pixels.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
  // Rows are copied one at a time because a surface's pitch may be larger than its width times 4;
  // a row of 3 pixels copies 12 bytes and leaves any padding behind.
  for (int y = 0; y < p.h; ++y)
    std::memcpy(&p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.w)],
                static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(p.w) * 4);
  SDL_FreeSurface(rgba);
  return p;
}

// Counts the arguments when the line is parsed but reads both files when the step runs, so a
// picture that an earlier step saves can be compared.
std::unique_ptr<ScriptStep> ComparePictures(const ScriptArgs& a, bool wantSame) {
  a.ExpectCount(2, 2, "PATH PATH");
  return script_steps::Check([x = a[0], y = a[1], wantSame] {
    const Picture p = ReadPicture(x), q = ReadPicture(y);
    // The sizes are needed beside the pixels: 2 by 6 and 3 by 4 pictures of one colour hold the
    // same 12 values.
    const bool same = p.w == q.w && p.h == q.h && p.pixels == q.pixels;
    if (same == wantSame) return std::string();
    return "the pictures '" + x + "' and '" + y + (wantSame ? "' differ" : "' are the same");
  });
}

// A stored preference against a script word: texts as they stand, numbers as numbers.
bool PreferenceIs(const nlohmann::json& have, const std::string& want) {
  if (have.is_string()) return have.get<std::string>() == want;
  // Integers are tested before is_number, which is true for them as well. They need a whole number
  // in the script, so a stored 5 does not match "5.0".
  if (have.is_number_integer()) {
    std::optional<long long> n = ParseWholeNumber(want);
    return n && *n == have.get<long long>();
  }
  if (have.is_number()) {
    std::optional<double> x = ParseDecimal(want);
    const double stored = have.get<double>();
    // Floats are stored in single precision: compare to that precision.
    return x && std::fabs(*x - stored) <= 1e-6 * std::max(1.0, std::fabs(stored));
  }
  // Booleans, null, arrays and objects match no word.
  return false;
}

std::unique_ptr<ScriptStep> PrefCheck(const ScriptArgs& a) {
  a.ExpectCount(3, 3, "KEY = VALUE");
  if (a[1] != "=") throw ScriptError("expect pref takes KEY = VALUE");
  return script_steps::Check([key = a[0], want = a[2]] {
    const nlohmann::json all = Preferences::Instance().Dump();
    auto it = all.find(key);
    if (it == all.end()) return "there is no preference " + Quoted(key) + ", expected '" + want + "'";
    if (PreferenceIs(*it, want)) return std::string();
    return "the preference " + Quoted(key) + " is " + it->dump() + ", expected '" + want + "'";
  });
}

}  // namespace

void RegisterBuiltInChecks(ScriptVerbs& verbs) {
  verbs.RegisterCheck("text", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "NAME TEXT");
    return script_steps::Check([name = a[0], want = a[1]] {
      auto* label = FindActiveObject(name).GetComponent<Label>();
      if (!label) return "'" + name + "' has no label";
      return label->text == want ? std::string() : "'" + name + "' shows '" + label->text + "', not '" + want + "'";
    });
  });
  verbs.RegisterCheck("active", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    return script_steps::Check([name = a[0]] {
      // The result is dropped, so this check can fail only by an exception out of the lookup.
      FindActiveObject(name);
      return std::string();
    });
  });
  verbs.RegisterCheck("inactive", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    return script_steps::Check([name = a[0]] {
      // The check holds whenever Find returns null, whatever the reason.
      return Engine::Current().Find(name) ? "'" + name + "' is active" : std::string();
    });
  });
  verbs.RegisterCheck("differ", [](const ScriptArgs& a) { return ComparePictures(a, false); });
  verbs.RegisterCheck("same", [](const ScriptArgs& a) { return ComparePictures(a, true); });
  verbs.RegisterCheck("pref", PrefCheck);
}

}  // namespace engine
