#pragma once
// The player simulator (--simulate DAYS): a player of a pattern plays DAYS days of sessions on one
// data folder. Every session is the game binary started anew, headless, with the device clock set
// to the session's start and the autoplay playing for the session's length; then it quits as the
// game does. So saving, loading, offline earnings, the drops' catch-up and every timer run their
// real paths between sessions, and nothing of one session's memory reaches the next.
//
//   report/player/      the player's data folder (emptied first: a new player)
//   report/sessions/    each session's record (JSON) and report/sessions.log, what they printed
//   report/*.csv, summary.txt   see SimulationReport
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayerPattern.h"
#include "engine/platform/DateTime.h"

namespace app {

struct SimulationSettings {
  std::filesystem::path binary;  // the game binary each session runs
  std::filesystem::path report;  // the report folder
  PlayerPattern pattern;
  int days = 1;
  uint64_t seed = 1;
  engine::DateTime start;        // the device clock at midnight of day 1
  double simStep = 0.1;          // seconds of game time per frame in the sessions
  std::string assets;            // --assets for the sessions (tables tried out of the tree); empty: none
};

struct Session {
  int index = 0;         // 0 first, over the whole simulation
  int day = 0;           // 0 for day 1
  bool firstOfDay = false;
  engine::DateTime at;   // the device clock at its start
};

// The arguments of that session, writing its record to `record`.
std::vector<std::string> SessionArguments(const SimulationSettings& settings, const Session& session,
                                          const std::filesystem::path& record);

// The settings of --simulate: this binary (found from /proc/self/exe, else `argv0`), the pattern with
// its overrides, --seed (1), --now as midnight of day 1 (2026-12-23), --sim-step (0.1), --report
// (simulation/PATTERN), --assets.
SimulationSettings SimulationFor(const Options& options, const std::string& argv0);

// Plays every session, then writes the report; `progress` gets a line per day. 0 when every session
// ran and the report was written; else 1, after saying what failed.
int RunSimulation(const SimulationSettings& settings, const std::function<void(const std::string&)>& progress);
// The same, the progress printed on the standard output.
int RunSimulation(const SimulationSettings& settings);

}  // namespace app
