/*
 * Drives a script from the end of each frame and turns its pointer and key calls into SDL events.
 * EndFrame runs the current command's step with the shared context; the step calls back through
 * ScriptContext, which forwards to the player. The context's call count and the player's command
 * index together hold the position in the script. A step that throws ends the run through Fail,
 * and a finished player ignores later frames.
 */
#include "engine/script/ScriptPlayer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/render/Renderer.h"

namespace engine {

// ---------------------------------------------------------------- context

Engine& ScriptContext::engine() const { return player_.engine_; }

// A FixedStepClock's own step takes precedence over the engine's fixedDeltaTime. The quotient is
// rounded to the nearest frame: 0.5 s at a step of 0.02 gives 25, while 0.005 s gives 0.
long long ScriptContext::FramesFor(double gameSeconds) const {
  double step = engine().time().fixedDeltaTime;
  if (auto* fixed = dynamic_cast<FixedStepClock*>(&engine().clock())) step = fixed->step();
  if (step <= 0 || gameSeconds <= 0) return 0;
  return std::llround(gameSeconds / step);
}

void ScriptContext::PointerMove(Vec2 p) { player_.PushMouse(SDL_MOUSEMOTION, p); }
void ScriptContext::PointerDown(Vec2 p) { player_.PushMouse(SDL_MOUSEBUTTONDOWN, p); }
void ScriptContext::PointerUp(Vec2 p) { player_.PushMouse(SDL_MOUSEBUTTONUP, p); }
void ScriptContext::KeyDown(Key key) { player_.PushKey(SDL_KEYDOWN, key); }
void ScriptContext::KeyUp(Key key) { player_.PushKey(SDL_KEYUP, key); }

bool ScriptContext::Screenshot(const std::string& path) {
  if (!player_.screenshot_) return false;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A folder that cannot be created is not reported here; the save's result decides.
  std::error_code ignored;
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  return player_.screenshot_(path);
}

ScriptStep::Status ScriptContext::RunInner(ScriptStep& step, int call) {
  // Puts the outer step's call number back on return and on a throw; without it EndFrame would go
  // on counting from the inner step's number.
  struct Restore {
    int& slot;
    int saved;
    ~Restore() { slot = saved; }
  } restore{call_, call_};
  call_ = call;
  return step.Run(*this);
}

void ScriptContext::Quit() {
  player_.finished_ = true;
  engine().Quit();
}

// ---------------------------------------------------------------- player

std::function<bool(const std::string&)> ScriptPlayer::DefaultScreenshotter() {
  return [](const std::string& path) {
    Renderer* renderer = Renderer::Main();
    if (!renderer) {
      Log::Error("there is no renderer to take a screenshot");
      return false;
    }
    return renderer->SaveScreenshot(path);
  };
}

ScriptPlayer::ScriptPlayer(Engine& engine, Script script, Options options)
    : engine_(engine), script_(std::move(script)), options_(options), context_(*this) {
  // SDL counts subsystem starts, so the destructor stops events only if this start succeeded.
  sdlEvents_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  if (!sdlEvents_) Log::Error(std::string("the script player cannot send input: ") + SDL_GetError());
  screenToWindow_ = [](Vec2 p) {
    if (Renderer* renderer = Renderer::Main()) return renderer->ScreenToWindow(p);
    return ScreenToScript(p);  // no window: the window would be the screen
  };
  screenshot_ = DefaultScreenshotter();
}

ScriptPlayer::~ScriptPlayer() {
  if (sdlEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

ScriptPlayer& ScriptPlayer::Install(Engine& engine, Script script, Options options) {
  return engine.AddSystem<ScriptPlayer>(engine, std::move(script), options);
}

void ScriptPlayer::EndFrame() {
  if (finished_) return;
  // Steps that return Done are followed by the next one in the same frame; Continue leaves the
  // loop until the next frame end.
  while (next_ < script_.commands.size()) {
    ScriptCommand& command = script_.commands[next_];
    ScriptStep::Status status;
    try {
      status = command.step->Run(context_);
    } catch (const std::exception& e) {
      Fail(command, e.what());
      return;
    }
    if (finished_) return;  // the step quit the run
    if (status == ScriptStep::Status::Continue) {
      ++context_.call_;
      return;
    }
    ++next_;
    // The next step must start at call 0, since steps do their setup on that call.
    context_.call_ = 0;
  }
  finished_ = true;
  if (options_.quitWhenDone) engine_.Quit();
}

// A non-empty failure_ is what makes exitCode return 1. next_ stays on the failed command.
void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& reason) {
  failure_ = "script line " + std::to_string(command.line) + ": " + reason;
  Log::Error(failure_ + "  [" + command.text + "]");
  finished_ = true;
  engine_.Quit();
}

void ScriptPlayer::PushMouse(uint32_t type, Vec2 screenPoint) {
  const Vec2 w = screenToWindow_(screenPoint);
  const int x = static_cast<int>(std::lround(w.x));
  const int y = static_cast<int>(std::lround(w.y));
  SDL_Event e{};
  e.type = type;
  e.common.timestamp = SDL_GetTicks();
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = 0;
    // Takes the state left by the last button event, so the move sent ahead of a press reports no
    // button.
    e.motion.state = buttonHeld_ ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    // Offsets are taken between rounded positions, so they add up to the path the events describe:
    // from 10.4 to 10.6 is 10 to 11, an offset of 1.
    e.motion.xrel = x - static_cast<int>(lastWindowPoint_.x);
    e.motion.yrel = y - static_cast<int>(lastWindowPoint_.y);
  } else {
    buttonHeld_ = type == SDL_MOUSEBUTTONDOWN;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = buttonHeld_ ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  lastWindowPoint_ = {static_cast<float>(x), static_cast<float>(y)};
  if (SDL_PushEvent(&e) < 0) throw ScriptError(std::string("cannot send input: ") + SDL_GetError());
}

void ScriptPlayer::PushKey(uint32_t type, Key key) {
  SDL_Event e{};
  e.type = type;
  e.common.timestamp = SDL_GetTicks();
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = 0;
  e.key.keysym.sym = engine::sdl::SdlKeycode(key);
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  if (SDL_PushEvent(&e) < 0) throw ScriptError(std::string("cannot send input: ") + SDL_GetError());
}

}  // namespace engine
