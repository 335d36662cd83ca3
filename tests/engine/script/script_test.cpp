/*
 * Tests scripts from text to effect. The first half parses lines into commands, or into one error
 * that names the line. The second half plays scripts in an engine: a step run at the end of a
 * frame puts SDL events in the queue, Pump hands them to Input at the start of the next frame, and
 * Watcher writes down what the game then sees. The expected logs therefore fix the exact frame of
 * each press, move and release. Input and Preferences are shared by the whole process, so tests
 * that touch them clean up after themselves.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <SDL2/SDL_image.h>

using namespace engine;

namespace {

TEST(ScriptParser, ReadsEveryBuiltInVerbAndSkipsCommentsAndBlanks) {
  // The text also covers a leading tab, a carriage return before the line break, a last line
  // without a break, and a # inside quotes, which belongs to the path and starts no comment.
  auto parsed = ParseScript(
      "# a demo run\n"
      "\n"
      "wait 0.5\n"
      "frames 3   # trailing comment\n"
      "tap 360 640\n"
      "drag 10 20 30 40\n"
      "drag 10 20 30 40 1.25\n"
      "\tkey escape\r\n"
      "pause\n"
      "resume\n"
      "screenshot \"out dir/a#1.png\"\n"
      "tap ui:Canvas/Play\n"
      "expect text Taps \"Taps: 1\"\n"
      "expect differ a.png b.png\n"
      "press ui:Canvas/Play\n"
      "move 30 40 0.2\n"
      "release\n"
      "until 2 active Play\n"
      "expect pref Language = Korean\n"
      "quit");
  ASSERT_TRUE(parsed) << parsed.error();
  std::vector<int> lines;
  for (auto& c : parsed.value().commands) lines.push_back(c.line);
  EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  // A command keeps its line as written, trailing comment included, although the parser ignores
  // that comment.
  EXPECT_EQ(parsed.value().commands[1].text, "frames 3   # trailing comment");
}

TEST(ScriptParser, SplitsWordsWithQuotes) {
  // Quotes keep a blank inside a word and are dropped themselves. An unquoted # ends the line even
  // in the middle of a word, so x#y leaves x.
  EXPECT_EQ(SplitScriptLine("  screenshot  \"a b.png\" x#y"), (std::vector<std::string>{"screenshot", "a b.png", "x"}));
  EXPECT_THROW(SplitScriptLine("screenshot \"a.png"), ScriptError);
}

TEST(ScriptParser, EveryMalformedLineNamesItsLineAndReason) {
  // Each pair is a bad line and the reason expected after the line prefix. Words, argument counts
  // and ranges are all checked while parsing, so none of these needs a running engine.
  const std::pair<const char*, const char*> cases[] = {
      {"tapp 1 2", "unknown verb 'tapp'"},
      {"tap 1", "'1' is not a point (X Y or ui:NAME)"},
      {"tap ui:", "'ui:' is not a point (X Y or ui:NAME)"},
      {"tap 1 2 3", "tap takes X Y or ui:NAME"},
      {"tap one 2", "'one' is not a number"},
      {"tap 1 2x", "'2x' is not a number"},
      {"tap 721 5", "point (721, 5) is off the 720x1280 screen"},
      {"tap 5 -1", "point (5, -1) is off the 720x1280 screen"},
      {"drag 1 2 3", "'3' is not a point (X Y or ui:NAME)"},
      {"drag 1 2 3 4 5 6", "drag takes FROM TO [SECONDS], each end X Y or ui:NAME"},
      {"press 1", "'1' is not a point (X Y or ui:NAME)"},
      {"move", "move takes TO [SECONDS], TO being X Y or ui:NAME"},
      {"release now", "release takes no arguments"},
      {"until 5", "until takes SECONDS CHECK [ARGUMENTS], e.g. until 20 packed >= 1"},
      {"until soon active A", "'soon' is not a number"},
      {"until 5 colour x", "unknown check 'colour'"},
      {"expect pref Language Korean", "expect pref takes KEY = VALUE"},
      {"drag 1 2 3 4 -1", "seconds must not be negative, got -1"},
      {"wait", "wait takes SECONDS"},
      {"wait -0.5", "seconds must not be negative, got -0.5"},
      {"wait nan", "'nan' is not a number"},
      {"frames 2.5", "frames must be a whole number, got 2.5"},
      {"key", "key takes NAME"},
      {"key hyper", "unknown key 'hyper'"},
      {"pause now", "pause takes no arguments"},
      {"quit 1", "quit takes no arguments"},
      {"expect", "expect takes a check and its arguments"},
      {"expect colour x", "unknown check 'colour'"},
      {"expect text Taps", "expect text takes NAME TEXT"},
      {"expect differ a.png", "expect differ takes PATH PATH"},
      {"expect active", "expect active takes NAME"},
      {"screenshot", "screenshot takes PATH"},
      {"screenshot \"\"", "screenshot takes PATH"},
      {"screenshot \"a.png", "a quote is not closed"},
  };
  for (auto& [line, reason] : cases) {
    // The bad line stands third, behind a comment, which shows that skipped lines are counted. The
    // splitter's exception for an open quote must arrive here as a returned error as well.
    auto parsed = ParseScript(std::string("wait 1\n# fine so far\n") + line + "\nquit\n");
    ASSERT_FALSE(parsed) << line;
    EXPECT_EQ(parsed.error(), std::string("script line 3: ") + reason) << line;
  }
}

TEST(ScriptParser, AMissingFileIsAClearError) {
  auto parsed = LoadScriptFile("/nonexistent/dir/run.script");
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.error(), "cannot read the script '/nonexistent/dir/run.script'");
}

// A shared opening lives in its own file; its lines run where it is included and report there.
TEST(ScriptParser, IncludedLinesRunInPlaceAndBadOnesSayWhere) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "script_include";
  std::filesystem::create_directories(dir / "parts");
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // script is loaded.
  const auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
  // The nested include gives only a bare name: it is looked up beside the including file, in
  // parts, not beside run.script.
  write("parts/opening.script", "frames 1\ninclude tail.script\n");
  write("parts/tail.script", "wait 0.5\n");
  write("parts/broken.script", "frames 1\n\ntapp 1 2\n");
  write("parts/loop.script", "include loop.script\n");
  write("run.script", "frames 2\ninclude parts/opening.script\nquit\n");

  auto parsed = LoadScriptFile((dir / "run.script").string());
  ASSERT_TRUE(parsed) << parsed.error();
  std::vector<std::pair<int, std::string>> lines;
  for (const ScriptCommand& command : parsed.value().commands) lines.emplace_back(command.line, command.text);
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{
                       {1, "frames 2"},
                       {2, "opening.script line 1: frames 1"},
                       {2, "opening.script line 2: tail.script line 1: wait 0.5"},
                       {3, "quit"}}));

  struct Case {
    std::string include;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"include parts/broken.script", "script line 2: broken.script line 3: unknown verb 'tapp'"},
           {"include parts/none.script",
            "script line 2: cannot read the script '" + (dir / "parts/none.script").string() + "'"},
           {"include parts", "script line 2: cannot read the script '" + (dir / "parts").string() + "'"},
           {"include a b", "script line 2: include takes FILE, a script whose lines run in its place"},
       }) {
    write("case.script", "frames 1\n" + c.include + "\n");
    auto failed = LoadScriptFile((dir / "case.script").string());
    ASSERT_FALSE(failed) << c.include;
    EXPECT_EQ(failed.error(), c.error);
  }
  // A file that includes itself must end in an error and not in endless reading. Only the hint is
  // compared, not the text around it.
  write("case.script", "include parts/loop.script\n");
  auto looped = LoadScriptFile((dir / "case.script").string());
  ASSERT_FALSE(looped);
  EXPECT_NE(looped.error().find("does a file include itself?"), std::string::npos) << looped.error();
}

TEST(ScriptParser, GameVerbsAndChecksExtendTheRegistry) {
  // The registry is local: what is added here reaches only the parses that are given it, as the
  // last expectation confirms.
  ScriptVerbs verbs;
  verbs.RegisterCheck("page", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    if (a[0] != "Field") throw ScriptError("there is no page '" + a[0] + "'");
    return script_steps::Check([] { return std::string(); });
  });
  // A game's tap that knows slots and hands everything else to the built-in one.
  VerbParser builtinTap = *verbs.Find("tap");
  int slotTaps = 0;
  // The built-in parser was copied out before this call replaces it and is captured by value;
  // looking up "tap" again from inside would find this same function.
  verbs.Register("tap", [builtinTap, &slotTaps](const ScriptArgs& a) {
    // rfind with position 0 tests for a prefix, since a match can then start only at the first
    // character.
    if (a.size() == 1 && a[0].rfind("slot:", 0) == 0) {
      ++slotTaps;
      return script_steps::Tap([] { return Vec2{1, 1}; });
    }
    return builtinTap(a);
  });
  EXPECT_TRUE(ParseScript("expect page Field\ntap slot:3\ntap 10 10", "s", verbs));
  // Counted while parsing, as no script is played here: slot:3 was taken by the new parser and 10
  // 10 went on to the built-in one.
  EXPECT_EQ(slotTaps, 1);
  EXPECT_EQ(ParseScript("wait 1\nexpect page Shop", "s", verbs).error(), "script line 2: there is no page 'Shop'");
  EXPECT_EQ(ParseScript("tap 10", "s", verbs).error(), "script line 1: '10' is not a point (X Y or ui:NAME)");
  EXPECT_EQ(ParseScript("expect page Field").error(), "script line 1: unknown check 'page'");  // defaults unchanged
}

// A game's named points reach every pointer verb, and usage messages list them.
TEST(ScriptParser, RegisteredTargetsServeEveryPointerVerb) {
  ScriptVerbs verbs;
  std::vector<std::string> aimed;
  // A target parser has three answers: nullopt means the word is not its own, an exception means
  // it is but is wrong, and a PointSource accepts it. The point itself is asked for later, so the
  // list records parsing and not tapping.
  verbs.RegisterTarget({"spot:N"}, [&aimed](const std::string& word) -> std::optional<PointSource> {
    if (word.rfind("spot:", 0) != 0) return std::nullopt;
    if (word == "spot:") throw ScriptError("'spot:' names no spot");
    aimed.push_back(word);
    return PointSource([] { return Vec2{1, 1}; });
  });
  verbs.RegisterTarget({"home"}, [](const std::string& word) -> std::optional<PointSource> {
    if (word != "home") return std::nullopt;
    return PointSource([] { return Vec2{2, 2}; });
  });
  // Named points are one word and plain points two, and a drag may mix them: in "drag 10 10
  // spot:3" the first end takes two words and the second one.
  EXPECT_TRUE(ParseScript("tap spot:1\ndrag spot:2 home 0.5\ndrag 10 10 spot:3\npress spot:4\nmove home\n"
                          "move 5 5 0.1\nrelease\ntap ui:Canvas/Play\ntap 10 10",
                          "s", verbs));
  EXPECT_EQ(aimed, (std::vector<std::string>{"spot:1", "spot:2", "spot:3", "spot:4"}));
  // Built-in forms come first and added ones follow in order of registration, the last joined with
  // "or". The usage messages below use the same list.
  EXPECT_EQ(verbs.PointForms(), "X Y, ui:NAME, spot:N or home");
  const std::pair<const char*, const char*> cases[] = {
      {"tap spot:", "'spot:' names no spot"},
      {"tap home 1", "tap takes X Y, ui:NAME, spot:N or home"},
      {"tap house", "'house' is not a point (X Y, ui:NAME, spot:N or home)"},
      {"drag home", "drag takes FROM TO [SECONDS], each end X Y, ui:NAME, spot:N or home"},
  };
  for (auto& [line, reason] : cases) EXPECT_EQ(ParseScript(line, "s", verbs).error(), std::string("script line 1: ") + reason);
  EXPECT_EQ(ParseScript("tap home").error(), "script line 1: 'home' is not a point (X Y or ui:NAME)");  // defaults unchanged
}

// ---------------------------------------------------------------- running

// The event pump the renderer runs each frame, for a run without a window: window = screen, y down.
struct Pump : EngineSystem {
  void BeginFrame() override {
    // Input starts its new frame before any event is handed over, so that presses and releases
    // count for the frame about to be updated.
    Input::BeginFrame();
    SDL_Event e;
    // The queue is emptied each frame, so everything a step posted at the end of one frame is seen
    // together in the next.
    while (SDL_PollEvent(&e)) {
      // Key events carry no position and leave the point at its default.
      Vec2 point;
      // SDL's y runs down and Input's runs up: an event at y 200 becomes 1280 - 200 = 1080. Script
      // lines also count y downwards, which is why "tap 100 200" is logged as @100,1080.
      if (e.type == SDL_MOUSEMOTION) point = {float(e.motion.x), ScriptScreenSize().y - float(e.motion.y)};
      if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        point = {float(e.button.x), ScriptScreenSize().y - float(e.button.y)};
      // SDL events that have no input counterpart give nothing and are dropped.
      if (auto input = sdl::ToInputEvent(e, point)) Input::ProcessEvent(*input);
    }
  }
};

// What the game saw, frame by frame.
struct Watcher : Component {
  // Refers to the fixture's list, which has to outlive this component.
  std::vector<std::string>& log;
  explicit Watcher(std::vector<std::string>& l) : log(l) {}
  void Update() override {
    std::string line = std::to_string(Engine::Current().time().frameCount) + ":";
    if (Input::GetMouseButtonDown(0)) line += " down";
    // The frame of the press also reports the button as pressed, so it is left out here and each
    // frame shows either "down" or "held".
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) line += " held";
    if (Input::GetMouseButtonUp(0)) line += " up";
    // A touch is still listed in the frame it ends, so "up" lines carry a position too.
    if (Input::touchCount() > 0) {
      Vec2 p = Input::GetTouch(0).position;
      line += " @" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    if (Input::GetKeyDown(Key::Escape)) line += " esc-down";
    if (Input::GetKeyUp(Key::Escape)) line += " esc-up";
    if (Engine::Current().paused()) line += " paused";
    log.push_back(line);
  }
};

class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input is process-wide; without a reset a button left down by another test would show in this
    // one's log.
    Input::Reset();
    engine.AddSystem<Pump>();
    engine.CreateObject("watcher").AddComponent<Watcher>(log);
  }
  void TearDown() override { Input::Reset(); }
  ScriptPlayer& Play(const std::string& text, ScriptPlayer::Options options = {}) {
    auto parsed = ParseScript(text);
    EXPECT_TRUE(parsed) << parsed.error();
    auto& player = ScriptPlayer::Install(engine, parsed.take(), options);
    // Stands in for real screenshots: it writes no picture, remembers the paths asked for, and
    // fails for one agreed name so that the error path can be tested.
    player.SetScreenshotter([this](const std::string& path) {
      shots.push_back(path);
      return path != "fail.png";
    });
    return player;
  }
  // Both lists are declared before the engine, so they are destroyed after it; the engine's
  // Watcher and the screenshotter write into them.
  std::vector<std::string> log;
  std::vector<std::string> shots;
  Engine engine;
};

TEST_F(ScriptRun, TapsKeysAndPausesReachTheGameThroughThePlatformQueueThenTheRunQuits) {
  auto& player = Play("frames 1\ntap 100 200\nkey escape\npause\nframes 1\nresume\n");
  // The 100 frames are only an upper limit; the run ends by itself when the script is done.
  engine.Run(100);
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(player.exitCode(), 0);
  // The script starts at the end of frame 1; each step's input shows in the frame after it ran.
  EXPECT_EQ(log, (std::vector<std::string>{"1:", "2:", "3: down @100,1080", "4: up @100,1080", "5: esc-down",
                                           "6: esc-up", "7: paused"}));
  EXPECT_FALSE(engine.paused());
}

TEST_F(ScriptRun, DragMovesInEvenFramesOverItsSeconds) {
  // The way is 60 px in 3 moves, so 20 px a frame. The press at the start and the release at the
  // end take a frame each, which gives frames 2 to 6.
  Play("drag 100 100 100 160 0.05\nquit\n");  // 0.05 s = 3 frames of 1/60 s
  engine.Run(100);
  EXPECT_EQ(log, (std::vector<std::string>{"1:", "2: down @100,1180", "3: held @100,1160", "4: held @100,1140",
                                           "5: held @100,1120", "6: up @100,1120"}));
}

// A step that drives others runs them unchanged, each from its own first call, and keeps its own
// count of calls meanwhile.
class TwoTaps final : public ScriptStep {
 public:
  explicit TwoTaps(std::vector<int>& outerCalls) : outerCalls_(outerCalls) {}
  Status Run(ScriptContext& c) override {
    // No inner step means that none has started yet or that the last one has finished.
    if (!inner_) {
      if (done_ == 2) return Status::Done;
      // Point sources use y upwards, unlike the lines of a script, so these values appear
      // unchanged in the log.
      const Vec2 at = done_ == 0 ? Vec2{100, 1080} : Vec2{300, 1000};
      // The point is captured by value because the inner step outlives this call.
      inner_ = script_steps::Tap([at] { return at; });
      // A step tells its first call from later ones by this number, so each new inner step must
      // start again at 0.
      calls_ = 0;
    }
    // The inner step gets its own count. The next line records the outer one, which must be
    // unaffected by the inner run.
    const Status inner = c.RunInner(*inner_, calls_++);
    outerCalls_.push_back(c.call());
    if (inner == Status::Done) {
      inner_.reset();
      ++done_;
    }
    // Continue is returned even when the inner step has just finished, so the next tap, or the
    // final Done, comes one frame later.
    return Status::Continue;
  }

 private:
  std::vector<int>& outerCalls_;
  std::unique_ptr<ScriptStep> inner_;
  int calls_ = 0, done_ = 0;
};

TEST_F(ScriptRun, APressedFingerStaysDownAcrossLinesUntilReleased) {
  Play("press 100 100\nframes 1\nmove 100 160 0.05\nrelease\nquit\n");  // 3 moves of 20 px
  // The press ends its line without a release, so frame 3 still shows the finger held at its first
  // place. The moves then fill frames 4 to 6.
  engine.Run(100);
  EXPECT_EQ(log, (std::vector<std::string>{"1:", "2: down @100,1180", "3: held @100,1180", "4: held @100,1160",
                                           "5: held @100,1140", "6: held @100,1120", "7: up @100,1120"}));
}

TEST_F(ScriptRun, UntilRepeatsItsCheckAndGivesUpWithItsMessage) {
  auto& player = Play("until 0.5 active Late\nuntil 0.25 active Never\n");
  // The script starts at the end of frame 1 and the limit of 0.5 s is 30 frames, so after ten
  // frames the first check is still waiting.
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_EQ(player.currentCommand(), 0u);
  engine.CreateObject("Late");
  // The check passes in the first frame after the object appears, and the next command becomes
  // current within that same frame.
  engine.RunFrame();
  EXPECT_EQ(player.currentCommand(), 1u);
  engine.Run(100);
  EXPECT_EQ(player.failure(), "script line 2: still after 0.25 s: there is no active object 'Never'");
  EXPECT_EQ(log.size(), 11u + 15u);  // gives up 0.25 s (15 frames) after it began, in frame 11
}

TEST_F(ScriptRun, PreferencesCompareAsTextOrAsNumbers) {
  Preferences& prefs = Preferences::Instance();
  prefs.SetFloat("Music Volume", 0.5f);
  prefs.SetInt("rateit.rated", 1);
  prefs.SetString("Language", "Korean");
  // An empty second entry means the check passes. Numbers are compared by value, so +1 equals a
  // stored 1, while text must match in case as well. A missing preference has a message of its
  // own.
  const std::pair<const char*, const char*> cases[] = {
      {"expect pref \"Music Volume\" = 0.5", ""},
      {"expect pref \"Music Volume\" = 0.6", "the preference \"Music Volume\" is 0.5, expected '0.6'"},
      {"expect pref rateit.rated = 1", ""},
      {"expect pref rateit.rated = +1", ""},
      {"expect pref rateit.rated = 2", "the preference \"rateit.rated\" is 1, expected '2'"},
      {"expect pref rateit.rated = one", "the preference \"rateit.rated\" is 1, expected 'one'"},
      {"expect pref Language = Korean", ""},
      {"expect pref Language = korean", "the preference \"Language\" is \"Korean\", expected 'korean'"},
      {"expect pref Nothing = 1", "there is no preference \"Nothing\", expected '1'"},
  };
  for (const auto& [line, failure] : cases) {
    auto parsed = ParseScript(line);
    ASSERT_TRUE(parsed) << parsed.error();
    std::string got;
    try {
      // An empty script is enough here: the player only supplies the context, and the step is run
      // by hand. The message therefore lacks the "script line" prefix that a played script adds.
      ScriptPlayer player(engine, Script{});
      ScriptContext context(player);
      parsed.value().commands[0].step->Run(context);
    } catch (const ScriptError& e) {
      got = e.what();
    }
    EXPECT_EQ(got, failure) << line;
  }
  // Preferences are shared by the process, so the keys are removed again before other tests run.
  for (const char* key : {"Music Volume", "rateit.rated", "Language"}) prefs.DeleteKey(key);
}

TEST_F(ScriptRun, AStepRunsOtherStepsInsideIt) {
  std::vector<int> outerCalls;
  Script script;
  // The command is put together by hand, with line, text and step, because no verb exists for this
  // step.
  script.commands.push_back({1, "two taps", std::make_unique<TwoTaps>(outerCalls)});
  auto& player = ScriptPlayer::Install(engine, std::move(script));
  engine.Run(100);
  EXPECT_TRUE(player.finished());
  // A tap takes three calls: press, release, then Done once the release has been seen. The first
  // tap uses the calls after frames 1 to 3, and the second starts after frame 4, which is why that
  // frame is empty.
  EXPECT_EQ(log, (std::vector<std::string>{"1:", "2: down @100,1080", "3: up @100,1080", "4:", "5: down @300,1000",
                                           "6: up @300,1000", "7:"}));
  // Two taps of three calls each give six entries; the outer count runs on where the inner one
  // restarts.
  EXPECT_EQ(outerCalls, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ScriptRun, WaitCountsFramesOfTheFixedStep) {
  Play("wait 0.25\n");
  engine.Run(100);
  EXPECT_EQ(log.size(), 16u);  // frame 1, then 15 frames of 1/60 s
}

TEST_F(ScriptRun, AFailingStepEndsTheRunWithItsLine) {
  auto& player = Play("frames 2\nscreenshot ok.png\nscreenshot fail.png\nframes 50\n");
  engine.Run(100);
  // Both screenshots are asked for at the end of frame 3, as a step that finishes at once lets the
  // next one start in the same frame. The 50 frames after the failure never begin.
  EXPECT_EQ(shots, (std::vector<std::string>{"ok.png", "fail.png"}));
  EXPECT_EQ(player.exitCode(), 1);
  EXPECT_EQ(player.failure(), "script line 3: could not save the screenshot 'fail.png'");
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(ScriptRun, ALongerRunKeepsGoingAfterTheScript) {
  auto& player = Play("frames 2\n", {.quitWhenDone = false});
  // With quitWhenDone off, the limit of 10 frames ends the run, not the end of the script.
  engine.Run(10);
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(log.size(), 10u);
}

TEST_F(ScriptRun, QuitStopsTheRemainingSteps) {
  auto& player = Play("quit\nscreenshot never.png\n");
  engine.Run(100);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(player.exitCode(), 0);
  // The quit step runs at the end of frame 1, so no second frame is updated.
  EXPECT_EQ(log.size(), 1u);
}

// A button "Play" that counts its clicks into the label "Taps".
TEST_F(ScriptRun, NamedElementsAndChecks) {
  // Without an event system the touches would reach Input but never become clicks on the button.
  engine.AddSystem<EventSystem>();
  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>().UpdateLayout();
  auto& play = engine.CreateObject("Play", &canvas.transform());
  RectTransform::Of(play).Place({0, 0}, {100, 50}, {300, 600});
  play.AddComponent<Image>();
  auto& taps = engine.CreateObject("Taps", &canvas.transform());
  auto& label = taps.AddComponent<Label>();
  label.text = "Taps: 0";
  int count = 0;
  play.AddComponent<Button>().onClick.Subscribe([&] { label.text = "Taps: " + std::to_string(++count); });

  // The tap is not done until the frame with its release has run, so the click is already counted
  // when the checks start. The last line is wrong on purpose: it shows that a text check can fail
  // and names what the label really shows.
  auto& player = Play("frames 1\ntap ui:Canvas/Play\nexpect text Taps \"Taps: 1\"\nexpect active Play\n"
                      "expect inactive Nobody\nexpect text Taps \"Taps: 2\"\n");
  engine.Run(100);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(player.failure(), "script line 6: 'Taps' shows 'Taps: 1', not 'Taps: 2'");
}

TEST_F(ScriptRun, AMissingTargetFailsWhenItsStepRuns) {
  // The name is looked up only when the step runs, so parsing succeeds and an object created in
  // the meantime could still be found.
  auto& player = Play("frames 1\ntap ui:Nowhere\n");
  engine.Run(100);
  EXPECT_EQ(player.failure(), "script line 2: there is no active object 'Nowhere'");
}

TEST_F(ScriptRun, PicturesCompare) {
  const std::string dir = ::testing::TempDir();
  auto save = [&](const std::string& name, Uint32 colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, colour);
    IMG_SavePNG(s, (dir + name).c_str());
    SDL_FreeSurface(s);
    return dir + name;
  };
  // The first two files differ in name only, and the third holds another colour.
  const std::string a = save("a.png", 0xFF0000FF), b = save("b.png", 0xFF0000FF), c = save("c.png", 0x00FF00FF);
  // The third line claims the opposite of the first about the same two pictures, so the run has to
  // fail there and the first two lines must have passed.
  auto& player = Play("expect same " + a + " " + b + "\nexpect differ " + a + " " + c + "\nexpect differ " + a +
                      " " + b + "\n");
  engine.Run(10);
  EXPECT_EQ(player.failure(), "script line 3: the pictures '" + a + "' and '" + b + "' are the same");
}

}  // namespace
