/*
 * Plays a simulated player's days by running the game binary once per session and gathering the
 * JSON records into a report. SimulationFor turns parsed options into settings; RunSimulation
 * takes each day's times from SessionStarts, builds a command line with SessionArguments, waits in
 * RunSession and reads the record left behind. The sessions share one data folder, so they must
 * run one at a time and in order. The first failure ends the run with exit code 1.
 */
#include "app/Simulation.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include "app/SimulationReport.h"

extern char** environ;

namespace app {

namespace {

constexpr double kDaySeconds = 24 * 3600.0;

// Keeps six significant digits and no trailing zeros, so 600.0 becomes "600" and 0.1 stays "0.1"
// in arguments and headings.
std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Runs the binary with the arguments, its output appended to `log`; the exit code, or -1 with `why`.
int RunSession(const std::vector<std::string>& args, const std::filesystem::path& log, std::string& why) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The order matters: stdout is pointed at the log first, then stderr is made a copy of it. The
  // other way round, stderr would go to the parent's stdout.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The pointers lead into the strings of args, which must stay unchanged until the spawn returns.
  // args needs at least the program's path, and the list must end in a null pointer.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn returns the error number itself, so the message below is built from that value and
  // not from errno.
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    why = "cannot start " + args[0] + ": " + std::strerror(failed);
    return -1;
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) {
      why = std::string("cannot wait for a session: ") + std::strerror(errno);
      return -1;
    }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  why = "the session ended by signal " + std::to_string(WTERMSIG(status));
  return -1;
}

std::string Heading(const SimulationSettings& settings) {
  const PlayerPattern& p = settings.pattern;
  return "pattern " + p.name + ": " + std::to_string(p.sessionsPerDay) + " sessions a day of " +
         Decimal(p.sessionMinutes) + " minutes, " + (p.watchesAds ? "watches" : "never watches") +
         " advertisements, " + (p.pays ? "buys with real money" : "never pays") + "; seed " +
         std::to_string(settings.seed) + ", step " + Decimal(settings.simStep) + " s";
}

}  // namespace

std::vector<std::string> SessionArguments(const SimulationSettings& settings, const Session& session,
                                          const std::filesystem::path& record) {
  const PlayerPattern& pattern = settings.pattern;
  // The session index makes each seed different yet repeatable: seed 1 and index 2 give 100002.
  // --data-dir is the same for all sessions, which carries the player's progress from one to the
  // next. ParseCommandLine accepts --sim-step and --record here because --headless and --autoplay
  // go with them.
  std::vector<std::string> args = {settings.binary.string(),
                                   "--headless",
                                   "--autoplay",
                                   "--seconds", Decimal(pattern.sessionMinutes * 60),
                                   "--seed", std::to_string(settings.seed * 100000 + static_cast<uint64_t>(session.index)),
                                   "--now", session.at.ToIso8601(),
                                   "--data-dir", (settings.report / "player").string(),
                                   "--sim-step", Decimal(settings.simStep),
                                   "--version-url", "",
                                   "--ads-check", "off",
                                   "--ads", pattern.watchesAds ? "fill" : "none",
                                   "--record", record.string()};
  if (!settings.assets.empty()) {
    args.push_back("--assets");
    args.push_back(std::filesystem::absolute(settings.assets).string());
  }
  // Days count from 0, so an interval of 3 buys on days 0, 3 and 6, reported as days 1, 4 and 7.
  // The lower bound of 1 prevents a division by zero.
  if (pattern.pays && session.firstOfDay && session.day % std::max(1, pattern.buyEveryDays) == 0) {
    args.push_back("--autoplay-buy");
    args.push_back(pattern.offer);
  }
  return args;
}

SimulationSettings SimulationFor(const Options& options, const std::string& argv0) {
  SimulationSettings settings;
  std::error_code error;
  // The link gives the running binary's path however it was started; argv0 is the fallback when it
  // cannot be read.
  settings.binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) settings.binary = std::filesystem::absolute(argv0);
  settings.pattern = SimulatedPattern(options);
  settings.report = options.report.empty() ? std::filesystem::path("simulation") / settings.pattern.name
                                          : std::filesystem::path(options.report);
  settings.days = options.simulate.value_or(1);
  settings.seed = options.seed.value_or(1);
  settings.start = options.now.value_or(*engine::DateTime::ParseIso8601("2026-12-23T00:00:00Z"));
  // At 0.1 s a ten-minute session takes 6000 frames, against 36000 at the standard 1/60.
  settings.simStep = options.simStep.value_or(0.1);
  settings.assets = options.assets;
  return settings;
}

int RunSimulation(const SimulationSettings& settings) {
  return RunSimulation(settings, [](const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
  });
}

int RunSimulation(const SimulationSettings& settings, const std::function<void(const std::string&)>& progress) {
  const std::filesystem::path sessions = settings.report / "sessions";
  std::error_code error;
  // A new player every run: the folders the simulator owns start empty.
  std::filesystem::remove_all(settings.report / "player", error);
  std::filesystem::remove_all(sessions, error);
  std::filesystem::create_directories(sessions, error);
  if (error) {
    progress("chipmerge: cannot make " + sessions.string() + ": " + error.message() + "\n");
    return 1;
  }
  const std::filesystem::path log = settings.report / "sessions.log";
  // RunSession appends to this file, so an earlier run's output has to go first.
  std::filesystem::remove(log, error);

  SimulationReport report(settings.start);
  const std::string heading = Heading(settings);
  progress(heading + "\n");
  int index = 0;
  for (int day = 0; day < settings.days; ++day) {
    bool firstOfDay = true;
    for (double inDay : SessionStarts(settings.pattern, settings.seed, day)) {
      // Counted from settings.start: 08:00 on day index 1 is 86400 + 28800 = 115200.
      const double startSeconds = day * kDaySeconds + inDay;
      const Session session{index, day, std::exchange(firstOfDay, false), settings.start.AddSeconds(startSeconds)};
      char name[48];
      std::snprintf(name, sizeof name, "session%04d.json", index + 1);
      const std::filesystem::path record = sessions / name;
      std::string why;
      const int exit = RunSession(SessionArguments(settings, session, record), log, why);
      ++index;
      // The record is read even after a failed exit, so whatever the session managed to write
      // still reaches the report. A reason already given by RunSession is kept.
      try {
        std::ifstream in(record);
        report.AddSession(startSeconds, nlohmann::json::parse(in));
      } catch (const std::exception& e) {
        if (why.empty()) why = "its record " + record.string() + " cannot be read: " + e.what();
      }
      if (exit != 0 || !why.empty()) {
        progress("chipmerge: session " + std::to_string(index) + " (day " + std::to_string(day + 1) + ") failed" +
                 (why.empty() ? " with exit code " + std::to_string(exit) : ": " + why) + "; see " + log.string() + "\n");
        report.Write(settings.report, heading);
        return 1;
      }
    }
    // SessionStarts yields at least one start a day and a failed session has already returned, so
    // AddSession has run for this day before back() is read.
    const SimulationReport::Day& today = report.days().back();
    progress("day " + std::to_string(day + 1) + ": level " + std::to_string(today.highest) + ", " +
             std::to_string(today.newLevels) + " new, " + std::to_string(today.diamonds) + " diamonds\n");
  }
  if (std::string failure = report.Write(settings.report, heading); !failure.empty()) {
    progress("chipmerge: " + failure + "\n");
    return 1;
  }
  progress("report written to " + settings.report.string() + "\n");
  return 0;
}

}  // namespace app
