/*
 * Checks how command-line arguments become run options, and how those options turn into a frame
 * count, a frame step or a simulated player. Successful parses carry options; refused ones, and
 * the help request, leave them empty and put text in the output. Each test parses its own argument
 * list through one helper.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::ParseCommandLine;

namespace {
app::ParseResult Parse(std::vector<std::string> args) {
  // The parser expects the program name first, as in argv, so the tests can list the options
  // alone.
  args.insert(args.begin(), "chipmerge");
  return ParseCommandLine(args);
}
}  // namespace

TEST(CommandLine, ReadsEveryRunOption) {
  auto r = Parse({"--data-dir", "/tmp/x", "--seed", "7", "--now", "2026-12-23T08:00:00Z", "--headless",
                  "--seconds", "2.5", "--screenshot", "out.png", "--screenshot-shrink", "2", "--autoplay", "--verbose"});
  // An assertion rather than an expectation, because the lines below dereference the options; on
  // failure the parser's own message is printed.
  ASSERT_TRUE(r.options) << r.output;
  EXPECT_TRUE(r.options->autoplay);
  EXPECT_TRUE(r.options->verbose);
  EXPECT_FALSE(Parse({}).options->autoplay);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_EQ(r.options->now->Year(), 2026);
  EXPECT_EQ(r.options->now->Hour(), 8);
  EXPECT_TRUE(r.options->headless);
  // 2.5 seconds at 60 frames a second are 150 frames.
  EXPECT_EQ(app::RunFrames(*r.options, 1.0 / 60), 150);
  EXPECT_EQ(r.options->screenshot, "out.png");
  EXPECT_EQ(r.options->screenshotShrink, 2);
  EXPECT_EQ(Parse({}).options->screenshotShrink, 1);
}

TEST(CommandLine, NowAcceptsATickCount) {
  auto r = Parse({"--now", "639000000000000000"});
  ASSERT_TRUE(r.options) << r.output;
  // A bare number is taken as the ticks themselves and must arrive without rounding.
  EXPECT_EQ(r.options->now->ticks, 639000000000000000);
}

TEST(CommandLine, BadInputEndsWithAMessageAndAUsageExitCode) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each case pairs arguments with a piece of text the message must contain, which shows that the
  // right rule refused them. A step of 0.1 is valid in a headless run, so there the message must
  // name the missing --headless. In the last case 20 sessions of 60 minutes make 20 hours a day,
  // more than the waking hours allow.
  for (const Case& c : std::vector<Case>{{{"--now", "yesterday"}, "--now"},
                                         {{"--frames", "-3"}, "--frames"},
                                         {{"--frames", "many"}, "--frames"},
                                         {{"--unknown"}, "--unknown"},
                                         {{"--sim-step", "0.1"}, "--headless"},
                                         {{"--headless", "--sim-step", "0"}, "--sim-step"},
                                         {{"--headless", "--sim-step", "0.5"}, "--sim-step"},
                                         {{"--record", "run.json"}, "--autoplay"},
                                         {{"--screenshot-shrink", "0"}, "--screenshot-shrink"},
                                         {{"--simulate", "0"}, "--simulate"},
                                         {{"--simulate", "7", "--pattern", "weekend"}, "--pattern"},
                                         {{"--simulate", "7", "--sessions", "20", "--session-minutes", "60"}, "waking hours"}}) {
    auto r = Parse(c.args);
    EXPECT_FALSE(r.options) << c.args[0];
    EXPECT_NE(r.exitCode, 0) << c.args[0];
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}

TEST(CommandLine, ASimulationTakesItsPatternWithTheOverridesBesideIt) {
  // The step is accepted without --headless here, because --simulate is given.
  auto r = Parse({"--simulate", "42", "--pattern", "no-ads", "--session-minutes", "5", "--pays", "yes", "--sim-step", "0.05"});
  ASSERT_TRUE(r.options) << r.output;
  EXPECT_EQ(r.options->simulate, 42);
  const app::PlayerPattern pattern = app::SimulatedPattern(*r.options);
  EXPECT_EQ(pattern.name, "no-ads");
  EXPECT_EQ(pattern.sessionsPerDay, 3);  // the pattern's own
  // Session length and paying come from the arguments, while the session count and the refusal of
  // ads stay as the pattern has them.
  EXPECT_EQ(pattern.sessionMinutes, 5);
  EXPECT_FALSE(pattern.watchesAds);
  EXPECT_TRUE(pattern.pays);
  EXPECT_EQ(r.options->simStep, 0.05);
}

TEST(CommandLine, HelpAndVersionExitCleanly) {
  auto help = Parse({"--help"});
  // Empty options do not mean an error: help also leaves them empty, and only the exit code of 0
  // tells it from bad input.
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--dump-prefs"), std::string::npos);
  auto version = Parse({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("Chip Merge"), std::string::npos);
}

TEST(CommandLine, FramesWinOverSecondsAndNoLimitMeansUntilQuit) {
  auto r = Parse({"--frames", "10", "--seconds", "100"});
  ASSERT_TRUE(r.options);
  // The 100 seconds alone would give 6000 frames at this step.
  EXPECT_EQ(app::RunFrames(*r.options, 1.0 / 60), 10);
  // With neither limit the result is empty, not zero frames.
  EXPECT_FALSE(app::RunFrames(*Parse({}).options, 1.0 / 60));
}

TEST(CommandLine, ASimulationStepSetsTheFramesOfARun) {
  auto r = Parse({"--headless", "--sim-step", "0.1", "--seconds", "3600"});
  ASSERT_TRUE(r.options) << r.output;
  EXPECT_EQ(app::FrameStep(*r.options), 0.1);
  // An hour in steps of 0.1 seconds is 36000 frames; at the default step of 1/60 it would be
  // 216000.
  EXPECT_EQ(app::RunFrames(*r.options, app::FrameStep(*r.options)), 36000);
  // Headless alone does not change the step.
  EXPECT_EQ(app::FrameStep(*Parse({"--headless"}).options), 1.0 / 60);
}
