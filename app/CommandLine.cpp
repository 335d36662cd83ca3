/*
 * Turns the argument list into Options, or into an exit code and a text to print, so the caller
 * decides when the process ends. The switches are declared on one CLI11 parser, the arguments are
 * parsed, and then the optional values are copied over and checked against each other. The
 * functions after ParseCommandLine derive what a run needs from finished Options: the simulated
 * player's pattern, the frame step and the number of frames. ParseCommandLine calls
 * SimulatedPattern itself, so the overrides must be copied before the waking-hours check.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <sstream>

#include "engine/platform/Application.h"

namespace app {

namespace {
// Reads the same table that FindPlayerPattern searches, so a name that passes the --pattern check
// can be looked up later, and a new entry is accepted without a change here.
std::vector<std::string> PatternNameList() {
  std::vector<std::string> names;
  for (const PlayerPattern& pattern : PlayerPatterns()) names.push_back(pattern.name);
  return names;
}
}  // namespace

// ISO 8601 is tried first, then a tick count, whose result is marked as UTC. Text that fits
// neither gives an empty optional, which ParseCommandLine turns into a usage error.
std::optional<engine::DateTime> ParseNow(const std::string& text) {
  if (auto iso = engine::DateTime::ParseIso8601(text)) return iso;
  if (auto ticks = engine::DateTime::FromTicksText(text)) return engine::DateTime::SpecifyKind(*ticks, engine::DateTimeKind::Utc);
  return std::nullopt;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  CLI::App cli{engine::Application::productName() + " — an idle merge game", "chipmerge"};
  cli.set_version_flag("--version", engine::Application::productName() + " " + engine::Application::version());

  // The zeros in these locals cannot tell an option left out from one given as 0, so each value is
  // copied after the parse only if its option was counted: --seed 0 sets the seed to 0, while no
  // --seed leaves the field empty.
  std::string now;
  long long frames = 0;
  double seconds = 0;
  uint64_t seed = 0;
  cli.add_option("--data-dir", options.dataDir, "Folder of the player's data (default $XDG_DATA_HOME/chipmerge)");
  cli.add_option("--assets", options.assets,
                 "Folder holding content/, art/ and sounds/, searched before the ones beside the binary")
      ->check(CLI::ExistingDirectory);
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source, so a run can be repeated exactly");
  auto* nowOpt = cli.add_option("--now", now,
                                "The device's UTC clock at start, e.g. 2026-12-23T08:00:00Z; it then advances "
                                "with the game's frames");
  cli.add_flag("--headless", options.headless, "Run without a window, in fixed 1/60 s frames as fast as possible");
  double simStep = 0;
  auto* simStepOpt =
      cli.add_option("--sim-step", simStep,
                     "With --headless: seconds of game time per frame and physics step instead of 1/60, e.g. 0.1 "
                     "for long simulations (a coarser step runs faster and plays the same game)")
          ->check(CLI::Range(kShortestSimStep, kLongestSimStep));
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  auto* secondsOpt =
      cli.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
  cli.add_flag("--dump-prefs", options.dumpPrefs, "Print every stored preference as one JSON object and exit");
  cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file at exit");
  cli.add_option("--screenshot-shrink", options.screenshotShrink,
                 "Write every screenshot (--screenshot and the script's) at 1/N of the screen's size")
      ->check(CLI::Range(1, 8));
  cli.add_option("--script", options.script,
                 "Play a script of taps, drags, keys, waits, screenshots and checks; the run ends with it")
      ->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", options.autoplay,
               "The game plays itself through the real input, like a player (after --script, if given)");
  cli.add_flag("--verbose", options.verbose,
               "Print info and debug lines too (connection checks, analytics, every autoplay action); by default "
               "only warnings and errors");
  cli.add_flag("--dev", options.dev, "Show the developer console and test shortcuts (always on in debug builds)");
  cli.add_option("--scene", options.scene, "The scene to start with: title (the default) or main (the board at once, for tests and tools)")
      ->check(CLI::IsMember({"main", "title"}));
  cli.add_option("--version-url", options.versionUrl,
                 "Address of the published version file the title scene checks, instead of the studio's (empty: no check)");
  cli.add_option("--version-wait", options.versionWait,
                 "Seconds the version file may take to come before the game goes on (default 10)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--ads", options.ads, "What the sandbox advertising network does: fill (default), skip, fail or none")
      ->check(CLI::IsMember({"fill", "skip", "fail", "none"}, CLI::ignore_case));
  cli.add_option("--sign-in", options.signIn,
                 "How the game services' sign-in sheet is answered: ask (the player chooses; the default), "
                 "ok, cancel, or fail (the services cannot be reached)")
      ->check(CLI::IsMember({"ask", "ok", "cancel", "fail"}, CLI::ignore_case));
  cli.add_option("--billing", options.billing,
                 "What the sandbox store does with a payment: ok (default), cancel, fail or pending")
      ->check(CLI::IsMember({"ok", "cancel", "fail", "pending"}, CLI::ignore_case));
  cli.add_option("--ads-check", options.adsCheck,
                 "Address the advertising's connection check fetches before it starts, instead of the studio's "
                 "(empty: no connection; off: no check, the sandbox network is reachable)");
  // A bare --demo stores the default string, widgets, while leaving the option out keeps
  // options.demo empty, which RunGame reads as a run of the game itself.
  cli.add_option("--demo", options.demo,
                 "Show an engine showcase instead of the game: widgets (the default) or motion")
      ->expected(0, 1)
      ->default_str("widgets")
      ->check(CLI::IsMember({"widgets", "motion"}));

  cli.add_option("--record", options.record,
                 "With --autoplay: write what the run did (levels, power and diamonds by source, samples of the "
                 "balance, the quick-buy price and the income) as JSON to this file at the end");
  cli.add_option("--autoplay-buy", options.autoplayBuy,
                 "With --autoplay: buy this shop offer once (e.g. power_pack), confirming the sandbox store's sheet");
  int simulate = 0;
  auto* simulateOpt = cli.add_option("--simulate", simulate,
                                     "Simulate a player for this many days of sessions (each session a headless run of "
                                     "this binary on one data folder, the clock moved on between them) and write a "
                                     "report (CSV and summary) to --report")
                          ->check(CLI::Range(1, 365));
  cli.add_option("--pattern", options.pattern, "With --simulate: how the player plays: " + PlayerPatternNames() +
                                                   " (default regular: 3 sessions of 10 minutes, watches advertisements)")
      ->check(CLI::IsMember(PatternNameList()));
  int sessions = 0;
  auto* sessionsOpt = cli.add_option("--sessions", sessions, "With --simulate: sessions a day, instead of the pattern's")
                          ->check(CLI::Range(1, 24));
  double sessionMinutes = 0;
  auto* minutesOpt =
      cli.add_option("--session-minutes", sessionMinutes, "With --simulate: minutes a session, instead of the pattern's")
          ->check(CLI::Range(0.1, 600.0));
  // Text instead of flags lets an override go either way: --pays no turns the payer pattern's true
  // into false, while leaving the option out keeps what the pattern says.
  std::string watchesAds, pays;
  auto* watchesOpt = cli.add_option("--watches-ads", watchesAds, "With --simulate: yes or no, instead of the pattern's")
                         ->check(CLI::IsMember({"yes", "no"}));
  auto* paysOpt = cli.add_option("--pays", pays, "With --simulate: buys with real money, yes or no, instead of the pattern's")
                      ->check(CLI::IsMember({"yes", "no"}));
  cli.add_option("--report", options.report, "With --simulate: the report folder (default simulation/PATTERN)");

  // CLI11 takes arguments from the back of the vector, so they go in reversed and without the
  // leading program name: {chipmerge, --seed, 7} becomes {7, --seed}. An empty list has no name to
  // drop, and stepping back from its rend() would make the range invalid.
  std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
  try {
    cli.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as exceptions, with exit code 0. The options stay
    // empty in either case; cli.exit only writes to the two streams and does not end the process.
    ParseResult result;
    result.exitCode = e.get_exit_code();
    std::ostringstream out, err;
    cli.exit(e, out, err);
    result.output = out.str() + err.str();
    return result;
  }
  if (seedOpt->count()) options.seed = seed;
  if (simStepOpt->count()) options.simStep = simStep;
  if (simulateOpt->count()) options.simulate = simulate;
  if (sessionsOpt->count()) options.sessions = sessions;
  if (minutesOpt->count()) options.sessionMinutes = sessionMinutes;
  if (watchesOpt->count()) options.watchesAds = watchesAds == "yes";
  if (paysOpt->count()) options.pays = pays == "yes";
  // --simulate is enough here because the simulator passes --headless to the sessions it starts.
  if (options.simStep && !options.headless && !options.simulate)
    return {std::nullopt, 2, "--sim-step needs --headless (or --simulate)\n"};
  if ((!options.record.empty() || !options.autoplayBuy.empty()) && !options.autoplay)
    return {std::nullopt, 2, "--record and --autoplay-buy need --autoplay\n"};
  // Tests the pattern with its overrides applied: 24 sessions of 40 minutes make 960 and are
  // refused, while 24 of 35 make exactly the 840 allowed and pass.
  if (options.simulate) {
    const PlayerPattern pattern = SimulatedPattern(options);
    if (pattern.sessionsPerDay * pattern.sessionMinutes > kWakingMinutes)
      return {std::nullopt, 2, "--simulate: the sessions of a day do not fit in its 14 waking hours\n"};
  }
  if (framesOpt->count()) options.frames = frames;
  if (secondsOpt->count()) options.seconds = seconds;
  if (nowOpt->count()) {
    options.now = ParseNow(now);
    if (!options.now) {
      return {std::nullopt, 2,
              "--now: '" + now + "' is not a UTC time such as 2026-12-23T08:00:00Z or a tick count\n"};
    }
  }
  return {options, 0, {}};
}

PlayerPattern SimulatedPattern(const Options& options) {
  // Works on a copy, so the overrides never reach the shared table. An unknown name falls back to
  // the first entry, regular; the parser already rejects such names, so this concerns Options
  // built in code.
  PlayerPattern pattern = FindPlayerPattern(options.pattern).value_or(PlayerPatterns().front());
  if (options.sessions) pattern.sessionsPerDay = *options.sessions;
  if (options.sessionMinutes) pattern.sessionMinutes = *options.sessionMinutes;
  if (options.watchesAds) pattern.watchesAds = *options.watchesAds;
  if (options.pays) pattern.pays = *options.pays;
  return pattern;
}

double FrameStep(const Options& options) { return options.simStep.value_or(kStandardFrameStep); }

std::optional<long long> RunFrames(const Options& options, double frameStep) {
  // --frames wins when both limits are given.
  if (options.frames) return *options.frames;
  // Rounds up to cover the seconds asked for: 0.25 s at a step of 0.1 is 2.5 and gives 3 frames.
  // The small subtraction absorbs floating-point error, so a quotient a hair above a whole number
  // does not add a frame.
  if (options.seconds) return static_cast<long long>(std::ceil(*options.seconds / frameStep - 1e-9));
  return std::nullopt;
}

}  // namespace app
