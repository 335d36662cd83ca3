// The hour of play the README measures: the game's own binary, headless, from a fresh empty data
// folder, autoplaying 3600 s of game time with its saves to disk, as one child process per iteration.
// "times_real" is game seconds per wall second (start-up included); "of_target" is that against
// 4000 at 0.1 s frames and 1300 at 1/60 s; "level" is the highest chip level reached. Medians of five.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kGameSeconds = 3600;

// Runs the binary with `args` and returns its standard output, or nothing when it failed.
std::optional<std::string> RunGame(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

// The argument is the frame rate: 10 for `--sim-step 0.1`, 60 for the standard 1/60 s frames.
void BM_HourOfAutoplay(benchmark::State& state) {
  const int fps = static_cast<int>(state.range(0));
  const double target = fps == 10 ? 4000 : 1300;
  double wall = 0;
  int level = 0;
  for (auto _ : state) {
    char folder[] = "/tmp/chipmerge-hour-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    std::vector<std::string> args = {CHIPMERGE_BUILD_DIR "/app/chipmerge", "--headless", "--autoplay", "--seconds",
                                     "3600", "--seed", "1", "--ads-check", "off", "--version-url", "", "--data-dir",
                                     folder};
    if (fps == 10) args.insert(args.end(), {"--sim-step", "0.1"});
    const auto begin = std::chrono::steady_clock::now();
    const auto out = RunGame(args);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!out) {
      state.SkipWithError("the game's run failed");
      return;
    }
    std::smatch found;
    if (std::regex_search(*out, found, std::regex("highest level ([0-9]+)"))) level = std::stoi(found[1]);
    state.SetIterationTime(seconds);
    wall += seconds;
  }
  const double timesReal = kGameSeconds * static_cast<double>(state.iterations()) / wall;
  state.counters["times_real"] = timesReal;
  state.counters["of_target"] = timesReal / target;
  state.counters["level"] = level;
}
BENCHMARK(BM_HourOfAutoplay)->ArgName("fps")->Arg(10)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
