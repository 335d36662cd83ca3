#pragma once
// Runs a parsed script, one step per frame end, feeding its input into the platform's own event queue
// (SDL_PushEvent) so that scripted taps travel exactly the path a finger's do.
//
//   auto parsed = engine::ScriptPlayer::LoadFile(path);
//   if (!parsed) { std::cerr << path << ": " << parsed.error() << "\n"; return 2; }
//   auto& player = engine::ScriptPlayer::Install(engine, parsed.take());
//   engine.Run(maxFrames);
//   return player.exitCode();
//
// Steps run at the end of a frame, after it was drawn, so input they send is seen by the next frame
// and a screenshot shows the frame just drawn. Waits count frames, so a run behaves the same with the
// fixed-step headless clock and with a real one.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/script/Script.h"

namespace engine {

class ScriptPlayer;

// What a running step may do.
class ScriptContext {
 public:
  explicit ScriptContext(ScriptPlayer& player) : player_(player) {}
  Engine& engine() const;
  // How often the current step ran before (0 on its first call).
  int call() const { return call_; }
  // Whole frames that make up the game seconds (at least 0), by the fixed frame step.
  long long FramesFor(double gameSeconds) const;

  // Input, in engine screen points; the game sees it in the next frame.
  void PointerMove(Vec2 screenPoint);
  void PointerDown(Vec2 screenPoint);
  void PointerUp(Vec2 screenPoint);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // The last drawn frame as PNG; false when there is no renderer or the file cannot be written.
  bool Screenshot(const std::string& path);
  // Ends the run with the application's quit; the remaining steps do not run.
  void Quit();
  // Runs another step inside the current one as that step's call-th call, so a step that drives
  // others (an endless player of taps and drags) reuses the built-in ones as they are.
  ScriptStep::Status RunInner(ScriptStep& step, int call);

 private:
  friend class ScriptPlayer;
  ScriptPlayer& player_;
  int call_ = 0;
};

struct ScriptPlayerOptions {
  // End the run with a normal quit once the last step is done. Off when the run was asked to
  // last a given time: the frame limit ends it then.
  bool quitWhenDone = true;
};

class ScriptPlayer : public EngineSystem {
 public:
  using Options = ScriptPlayerOptions;

  ScriptPlayer(Engine& engine, Script script, Options options);
  ScriptPlayer(Engine& engine, Script script) : ScriptPlayer(engine, std::move(script), Options{}) {}
  ~ScriptPlayer() override;

  static ScriptParse Parse(std::string_view text, std::string source = "script") {
    return ParseScript(text, std::move(source));
  }
  static ScriptParse LoadFile(const std::string& path) { return LoadScriptFile(path); }
  // Adds a verb to the default verbs (before the file is parsed).
  static void RegisterVerb(const std::string& name, VerbParser parser) {
    ScriptVerbs::Default().Register(name, std::move(parser));
  }
  // Adds a player for the script to the engine.
  static ScriptPlayer& Install(Engine& engine, Script script, Options options = {});

  void EndFrame() override;

  bool finished() const { return finished_; }           // every step ran, or the run failed or quit
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }  // "script line N: <reason>"
  int exitCode() const { return failed() ? 1 : 0; }
  size_t currentCommand() const { return next_; }          // index of the step running now

  // How script input reaches the platform; by default SDL events at window pixels. The mapping
  // from engine screen points to window pixels defaults to the headless one (window = screen, y down).
  void SetWindowMapping(std::function<Vec2(Vec2)> screenToWindow) { screenToWindow_ = std::move(screenToWindow); }
  // Tests may catch the screenshots; by default the renderer saves them.
  void SetScreenshotter(std::function<bool(const std::string&)> save) { screenshot_ = std::move(save); }

 private:
  friend class ScriptContext;
  static std::function<bool(const std::string&)> DefaultScreenshotter();
  void Fail(const ScriptCommand& command, const std::string& reason);
  void PushMouse(uint32_t type, Vec2 screenPoint);
  void PushKey(uint32_t type, Key key);

  Engine& engine_;
  Script script_;
  Options options_;
  ScriptContext context_;
  size_t next_ = 0;
  bool finished_ = false;
  std::string failure_;
  bool buttonHeld_ = false;
  Vec2 lastWindowPoint_;
  bool sdlEvents_ = false;  // the event subsystem was started by this player
  std::function<Vec2(Vec2)> screenToWindow_;
  std::function<bool(const std::string&)> screenshot_;
};

}  // namespace engine
