#pragma once
// The options of the chipmerge binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerPattern.h"
#include "engine/platform/DateTime.h"

namespace app {

// Game seconds per headless frame: the standard step, and the range --sim-step accepts (a frame
// longer than the engine's maximum frame time would lose game time).
inline constexpr double kStandardFrameStep = 1.0 / 60.0;
inline constexpr double kShortestSimStep = 0.001;
inline constexpr double kLongestSimStep = 0.25;

struct Options {
  std::string dataDir;                 // empty: the default data folder
  std::string assets;                  // a folder holding content/, art/ and sounds/, searched first
  std::optional<uint64_t> seed;        // the random source's seed; empty: from the system
  std::optional<engine::DateTime> now; // the device clock at start; empty: the system clock
  bool headless = false;
  std::optional<double> simStep;       // seconds per headless frame; empty: 1/60
  std::optional<long long> frames;     // run length in frames
  std::optional<double> seconds;       // run length in game seconds
  bool dumpPrefs = false;
  std::string screenshot;              // PNG of the last frame, written at exit
  int screenshotShrink = 1;            // every screenshot at 1/N of the screen's size
  std::string script;                  // a script of input, waits and checks to play
  bool autoplay = false;               // the game plays itself (after the script, if any)
  bool verbose = false;                // debug lines too (every autoplay action)
  bool dev = false;                    // the developer console and test shortcuts
  std::string scene = "title";         // the scene the run starts with: title, or main for tests and tools
  std::optional<std::string> versionUrl;  // the published version file the title scene checks; "" = no check
  std::optional<double> versionWait;      // seconds the version file may take to come
  std::string signIn = "ask";          // how the game services' sign-in sheet is answered: ask, ok, cancel, fail
  std::string ads = "fill";            // what the sandbox advertising network does: fill, skip, fail, none
  std::string billing = "ok";          // what the sandbox store does with a payment: ok, cancel, fail, pending
  std::optional<std::string> adsCheck; // address of the advertising's connection check; "off" = none
  std::string demo;                    // an engine showcase instead of the game: "widgets" or "motion"
  std::string record;                  // with --autoplay: the session's record (JSON) written at the end
  std::string autoplayBuy;             // with --autoplay: the shop offer it buys once, confirming the store
  // The player simulator: that many days of sessions of the pattern, each a run of this binary.
  std::optional<int> simulate;
  std::string pattern = "regular";
  std::optional<int> sessions;              // overrides of the pattern
  std::optional<double> sessionMinutes;
  std::optional<bool> watchesAds;
  std::optional<bool> pays;
  std::string report;                       // the report folder; empty: simulation/<pattern>
};

struct ParseResult {
  std::optional<Options> options;  // empty: exit with exitCode (help, version, or a usage error)
  int exitCode = 0;
  std::string output;              // what to print (help text, version, or the error)
};

// Parses the command line; never exits the process itself.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The --pattern with the overrides given beside it.
PlayerPattern SimulatedPattern(const Options& options);

// Seconds of game time per headless frame: --sim-step, else 1/60.
double FrameStep(const Options& options);

// "2026-12-23T08:00:00Z", "2026-12-23 08:00:00", or a tick count.
std::optional<engine::DateTime> ParseNow(const std::string& text);

// Frames a run of the given options lasts; empty when it runs until the game quits.
std::optional<long long> RunFrames(const Options& options, double frameStep);

}  // namespace app
