#include "engine/script/Script.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/script/ScriptPlayer.h"

namespace engine {

// ---------------------------------------------------------------- arguments

void ScriptArgs::ExpectCount(size_t min, size_t max, std::string_view usage) const {
  if (args_.size() >= min && args_.size() <= max) return;
  if (usage.empty()) throw ScriptError(verb_ + " takes no arguments");
  throw ScriptError(verb_ + " takes " + std::string(usage));
}

double ScriptArgs::Number(size_t i) const {
  const std::string& text = args_.at(i);
  double value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) throw ScriptError("'" + text + "' is not a number");
  return value;
}

double ScriptArgs::NonNegative(size_t i, std::string_view what) const {
  const double v = Number(i);
  if (v < 0) throw ScriptError(std::string(what) + " must not be negative, got " + args_.at(i));
  return v;
}

long long ScriptArgs::WholeNumber(size_t i, std::string_view what) const {
  const double v = NonNegative(i, what);
  if (v != std::floor(v) || v > 1e15) throw ScriptError(std::string(what) + " must be a whole number, got " + args_.at(i));
  return static_cast<long long>(v);
}

Vec2 ScriptArgs::Point(size_t i) const {
  const double x = Number(i);
  const double y = Number(i + 1);
  if (x < 0 || x > kScriptScreenWidth || y < 0 || y > kScriptScreenHeight) {
    std::ostringstream message;
    message << "point (" << args_.at(i) << ", " << args_.at(i + 1) << ") is off the " << kScriptScreenWidth << "x"
            << kScriptScreenHeight << " screen";
    throw ScriptError(message.str());
  }
  return ScriptToScreen({static_cast<float>(x), static_cast<float>(y)});
}

// ---------------------------------------------------------------- steps

namespace script_steps {
namespace {

using Status = ScriptStep::Status;

class FramesStep final : public ScriptStep {
 public:
  explicit FramesStep(long long frames) : frames_(frames) {}
  Status Run(ScriptContext& c) override { return c.call() < frames_ ? Status::Continue : Status::Done; }

 private:
  long long frames_;
};

class WaitStep final : public ScriptStep {
 public:
  explicit WaitStep(double seconds) : seconds_(seconds) {}
  Status Run(ScriptContext& c) override {
    if (c.call() == 0) frames_ = c.FramesFor(seconds_);
    return c.call() < frames_ ? Status::Continue : Status::Done;
  }

 private:
  double seconds_;
  long long frames_ = 0;
};

// Down in one frame, up in the next: the release is seen before the next step runs.
class TapStep final : public ScriptStep {
 public:
  explicit TapStep(PointSource where) : where_(std::move(where)) {}
  Status Run(ScriptContext& c) override {
    switch (c.call()) {
      case 0:
        point_ = where_();
        c.PointerMove(point_);
        c.PointerDown(point_);
        return Status::Continue;
      case 1: c.PointerUp(point_); return Status::Continue;
      default: return Status::Done;
    }
  }

 private:
  PointSource where_;
  Vec2 point_;
};

class DragStep final : public ScriptStep {
 public:
  DragStep(PointSource from, PointSource to, double seconds)
      : from_(std::move(from)), to_(std::move(to)), seconds_(seconds) {}
  Status Run(ScriptContext& c) override {
    const int k = c.call();
    if (k == 0) {
      a_ = from_();
      b_ = to_();
      moves_ = std::max<long long>(1, c.FramesFor(seconds_));
      c.PointerMove(a_);
      c.PointerDown(a_);
      return Status::Continue;
    }
    if (k <= moves_) {
      c.PointerMove(Vec2::Lerp(a_, b_, static_cast<float>(k) / static_cast<float>(moves_)));
      return Status::Continue;
    }
    if (k == moves_ + 1) {
      c.PointerUp(b_);
      return Status::Continue;
    }
    return Status::Done;
  }

 private:
  PointSource from_, to_;
  double seconds_;
  Vec2 a_, b_;
  long long moves_ = 1;
};

class KeyStep final : public ScriptStep {
 public:
  explicit KeyStep(Key key) : key_(key) {}
  Status Run(ScriptContext& c) override {
    switch (c.call()) {
      case 0: c.KeyDown(key_); return Status::Continue;
      case 1: c.KeyUp(key_); return Status::Continue;
      default: return Status::Done;
    }
  }

 private:
  Key key_;
};

class OnceStep final : public ScriptStep {
 public:
  explicit OnceStep(std::function<void(ScriptContext&)> action) : action_(std::move(action)) {}
  Status Run(ScriptContext& c) override {
    action_(c);
    return Status::Done;
  }

 private:
  std::function<void(ScriptContext&)> action_;
};

}  // namespace

std::unique_ptr<ScriptStep> Frames(long long frames) { return std::make_unique<FramesStep>(frames); }
std::unique_ptr<ScriptStep> Wait(double gameSeconds) { return std::make_unique<WaitStep>(gameSeconds); }
std::unique_ptr<ScriptStep> Tap(PointSource where) { return std::make_unique<TapStep>(std::move(where)); }
std::unique_ptr<ScriptStep> Drag(PointSource from, PointSource to, double seconds) {
  return std::make_unique<DragStep>(std::move(from), std::move(to), seconds);
}
std::unique_ptr<ScriptStep> PressKey(Key key) { return std::make_unique<KeyStep>(key); }
std::unique_ptr<ScriptStep> Once(std::function<void(ScriptContext&)> action) {
  return std::make_unique<OnceStep>(std::move(action));
}
std::unique_ptr<ScriptStep> Pause(bool paused) {
  return Once([paused](ScriptContext& c) { c.engine().SetPaused(paused); });
}
std::unique_ptr<ScriptStep> Quit() {
  return Once([](ScriptContext& c) { c.Quit(); });
}
std::unique_ptr<ScriptStep> Screenshot(std::string path) {
  return Once([path = std::move(path)](ScriptContext& c) {
    if (!c.Screenshot(path)) throw ScriptError("could not save the screenshot '" + path + "'");
  });
}
std::unique_ptr<ScriptStep> Check(std::function<std::string()> failure) {
  return Once([failure = std::move(failure)](ScriptContext&) {
    std::string message = failure();
    if (!message.empty()) throw ScriptError(message);
  });
}

}  // namespace script_steps

// ---------------------------------------------------------------- verbs

namespace {

PointSource Fixed(Vec2 p) {
  return [p] { return p; };
}

GameObject& FindObject(const std::string& name) {
  GameObject* object = Engine::Current().Find(name);
  if (!object) throw ScriptError("there is no active object '" + name + "'");
  return *object;
}

// The pixels of a PNG as 32-bit RGBA, with its size.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
};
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
  for (int y = 0; y < p.h; ++y)
    std::memcpy(&p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.w)],
                static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(p.w) * 4);
  SDL_FreeSurface(rgba);
  return p;
}

std::unique_ptr<ScriptStep> ComparePictures(const ScriptArgs& a, bool wantSame) {
  a.ExpectCount(2, 2, "PATH PATH");
  return script_steps::Check([x = a[0], y = a[1], wantSame] {
    const Picture p = ReadPicture(x), q = ReadPicture(y);
    const bool same = p.w == q.w && p.h == q.h && p.pixels == q.pixels;
    if (same == wantSame) return std::string();
    return "the pictures '" + x + "' and '" + y + (wantSame ? "' differ" : "' are the same");
  });
}

}  // namespace

PointSource NamedElement(const std::string& word) {
  if (word.rfind("ui:", 0) != 0 || word.size() <= 3) throw ScriptError("'" + word + "' is not a point (X Y or ui:NAME)");
  return [name = word.substr(3)] {
    GameObject& object = FindObject(name);
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) throw ScriptError("'" + name + "' is not an interface element");
    return rt->WorldRect().Center();
  };
}

ScriptVerbs::ScriptVerbs() {
  Register("wait", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "SECONDS");
    return script_steps::Wait(a.NonNegative(0, "seconds"));
  });
  Register("frames", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "FRAMES");
    return script_steps::Frames(a.WholeNumber(0, "frames"));
  });
  Register("tap", [](const ScriptArgs& a) {
    if (a.size() == 1) return script_steps::Tap(NamedElement(a[0]));
    a.ExpectCount(2, 2, "X Y or ui:NAME");
    return script_steps::Tap(Fixed(a.Point(0)));
  });
  Register("drag", [](const ScriptArgs& a) {
    a.ExpectCount(4, 5, "X1 Y1 X2 Y2 [SECONDS]");
    const Vec2 from = a.Point(0), to = a.Point(2);
    const double seconds = a.size() == 5 ? a.NonNegative(4, "seconds") : 0.3;
    return script_steps::Drag(Fixed(from), Fixed(to), seconds);
  });
  Register("key", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    const Key key = KeyFromName(a[0]);
    if (key == Key::Unknown) throw ScriptError("unknown key '" + a[0] + "'");
    return script_steps::PressKey(key);
  });
  Register("pause", [](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Pause(true);
  });
  Register("resume", [](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Pause(false);
  });
  Register("quit", [](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Quit();
  });
  Register("expect", [this](const ScriptArgs& a) {
    if (a.size() == 0) throw ScriptError("expect takes a check and its arguments");
    const VerbParser* check = FindCheck(a[0]);
    if (!check) throw ScriptError("unknown check '" + a[0] + "'");
    std::vector<std::string> rest(a.all().begin() + 1, a.all().end());
    return (*check)(ScriptArgs("expect " + a[0], std::move(rest)));
  });
  RegisterCheck("text", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "NAME TEXT");
    return script_steps::Check([name = a[0], want = a[1]] {
      auto* label = FindObject(name).GetComponent<Label>();
      if (!label) return "'" + name + "' has no label";
      return label->text == want ? std::string() : "'" + name + "' shows '" + label->text + "', not '" + want + "'";
    });
  });
  RegisterCheck("active", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    return script_steps::Check([name = a[0]] {
      FindObject(name);
      return std::string();
    });
  });
  RegisterCheck("inactive", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    return script_steps::Check([name = a[0]] {
      return Engine::Current().Find(name) ? "'" + name + "' is active" : std::string();
    });
  });
  RegisterCheck("differ", [](const ScriptArgs& a) { return ComparePictures(a, false); });
  RegisterCheck("same", [](const ScriptArgs& a) { return ComparePictures(a, true); });
  Register("screenshot", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "PATH");
    if (a[0].empty()) throw ScriptError("screenshot takes PATH");
    return script_steps::Screenshot(a[0]);
  });
}

ScriptVerbs& ScriptVerbs::Default() {
  static ScriptVerbs verbs;
  return verbs;
}

void ScriptVerbs::Register(const std::string& name, VerbParser parser) { verbs_[name] = std::move(parser); }
void ScriptVerbs::RegisterCheck(const std::string& name, VerbParser parser) { checks_[name] = std::move(parser); }

const VerbParser* ScriptVerbs::FindCheck(const std::string& name) const {
  auto it = checks_.find(name);
  return it == checks_.end() ? nullptr : &it->second;
}
void ScriptVerbs::Unregister(const std::string& name) { verbs_.erase(name); }

const VerbParser* ScriptVerbs::Find(const std::string& name) const {
  auto it = verbs_.find(name);
  return it == verbs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptVerbs::Names() const {
  std::vector<std::string> out;
  for (auto& [name, parser] : verbs_) out.push_back(name);
  return out;
}

// ---------------------------------------------------------------- parsing

std::vector<std::string> SplitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw ScriptError("a quote is not closed");
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#' &&
             line[end] != '"')
        ++end;
      words.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

ScriptParse ParseScript(std::string_view text, std::string source, const ScriptVerbs& verbs) {
  Script script;
  script.source = std::move(source);
  int lineNumber = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    start = end + 1;
    try {
      std::vector<std::string> words = SplitScriptLine(line);
      if (words.empty()) continue;
      std::string verb = words.front();
      const VerbParser* parser = verbs.Find(verb);
      if (!parser) throw ScriptError("unknown verb '" + verb + "'");
      words.erase(words.begin());
      std::unique_ptr<ScriptStep> step = (*parser)(ScriptArgs(verb, std::move(words)));
      if (!step) throw ScriptError(verb + " made no step");
      std::string written(line);
      while (!written.empty() && (written.back() == '\r' || written.back() == ' ')) written.pop_back();
      script.commands.push_back({lineNumber, std::move(written), std::move(step)});
    } catch (const std::exception& e) {
      return ScriptParse::Fail("script line " + std::to_string(lineNumber) + ": " + e.what());
    }
  }
  return ScriptParse::Ok(std::move(script));
}

ScriptParse LoadScriptFile(const std::string& path, const ScriptVerbs& verbs) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ScriptParse::Fail("cannot read the script '" + path + "'");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return ScriptParse::Fail("cannot read the script '" + path + "'");
  return ParseScript(text.str(), path, verbs);
}

}  // namespace engine
