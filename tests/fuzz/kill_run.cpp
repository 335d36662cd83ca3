// Kills the headless game (SIGKILL) again and again, at random moments and inside saves, and
// checks after every kill that each file in its data folder still reads and that the profile
// never goes back beyond the last save that was complete before the kill.
//
//   kill_run --game build/test/app/chipmerge --folder DIR [--kills N] [--seed S]
//
// N defaults to $CHIPMERGE_KILLS, else 30. Every run continues the profile of the one before it.
// A final run plays to its end and must start without any complaint about its files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/BigInteger.h"
#include "core/UserUtils.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferencesFile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using chipmerge::BigInteger;
using Clock = std::chrono::steady_clock;

struct Options {
  fs::path game;
  fs::path folder;
  int kills = 30;
  unsigned seed = 1;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kill_run: FAILED: %s\n", what.c_str());
  std::exit(1);
}

Options ReadOptions(int argc, char** argv) {
  Options o;
  if (const char* kills = std::getenv("CHIPMERGE_KILLS")) o.kills = std::atoi(kills);
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--game") o.game = value;
    else if (name == "--folder") o.folder = value;
    else if (name == "--kills") o.kills = std::stoi(value);
    else if (name == "--seed") o.seed = static_cast<unsigned>(std::stoul(value));
    else Fail("unknown option " + name);
  }
  if (o.game.empty() || o.folder.empty() || o.kills < 1) Fail("usage: kill_run --game PATH --folder DIR [--kills N] [--seed S]");
  return o;
}

// The profile's lifetime total in one preferences file; none when the file or the profile is
// absent. Fails the run when the file, or the profile in it, does not read.
std::optional<BigInteger> SavedTotal(const fs::path& file) {
  engine::datafile::ReadResult read = engine::datafile::Read(file);
  if (read.error == ENOENT) return std::nullopt;
  if (read.error) Fail("cannot read " + file.string());
  engine::preferences_file::Values values;
  std::vector<engine::preferences_file::SetAsideEntry> unreadable;
  if (std::string why = engine::preferences_file::Parse(read.text, values, unreadable); !why.empty())
    Fail(file.filename().string() + " is damaged: " + why);
  if (!unreadable.empty()) Fail(file.filename().string() + " has an entry that does not read: " + unreadable[0].key);
  auto entry = values.find(chipmerge::UserUtils::userSaveKey);
  if (entry == values.end()) return std::nullopt;
  const std::string* xml = std::get_if<std::string>(&entry->second);
  if (!xml) Fail(file.filename().string() + ": the profile is not text");
  std::string error;
  std::unique_ptr<chipmerge::CurrentUser> user = chipmerge::UserUtils::ParseProfile(*xml, error);
  if (!user) Fail(file.filename().string() + ": the profile does not read: " + error);
  if (!user->myInventory.Contains(user->totalPower)) return BigInteger(0);
  try {
    return user->TotalPower();
  } catch (const std::exception& e) {
    Fail(file.filename().string() + ": " + e.what());
  }
}

// Files the game keeps in the data folder must all read; a save left unfinished may leave its
// temporary files (the next start removes them), never a damaged file.
std::optional<BigInteger> CheckFolder(const fs::path& data) {
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name.find("damaged") != std::string::npos) Fail("the game set aside a damaged file: " + name);
  }
  SavedTotal(data / "prefs.json.bak");
  return SavedTotal(data / "prefs.json");
}

class Game {
 public:
  Game(const Options& o, const fs::path& data, const fs::path& log, unsigned seed, const char* seconds) {
    std::vector<std::string> args = {o.game.string(), "--headless",   "--autoplay",  "--data-dir", data.string(),
                                     "--seed",        std::to_string(seed), "--seconds", seconds,
                                     "--version-url", "",             "--ads-check", "off", "--sign-in", "cancel"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) Fail("cannot start " + o.game.string() + ": " + std::strerror(error));
  }
  // SIGKILL, then the process is reaped.
  void Kill() {
    ::kill(pid_, SIGKILL);
    Wait();
  }
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    return status;
  }
  bool Running() {
    int status = 0;
    return ::waitpid(pid_, &status, WNOHANG) == 0;
  }

 private:
  pid_t pid_ = 0;
};

// Wakes when a save starts: the store's temporary file appears in the data folder.
class SaveWatch {
 public:
  explicit SaveWatch(const fs::path& data) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0 || inotify_add_watch(fd_, data.c_str(), IN_CREATE) < 0) Fail("cannot watch " + data.string());
  }
  ~SaveWatch() { ::close(fd_); }
  void Drain() {
    alignas(inotify_event) char buffer[4096];
    while (::read(fd_, buffer, sizeof buffer) > 0) {
    }
  }
  // True when a save started within the time.
  bool WaitForSave(std::chrono::milliseconds within) {
    const auto end = Clock::now() + within;
    alignas(inotify_event) char buffer[4096];
    while (Clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0) continue;
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len && std::string_view(event->name).starts_with("prefs.json") &&
            std::string_view(event->name).ends_with(".tmp"))
          return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  int fd_ = -1;
};

// Lines of a run's log that say a file of the data folder was found damaged.
void CheckStartLog(const fs::path& log) {
  engine::datafile::ReadResult read = engine::datafile::Read(log);
  for (const char* complaint : {"is damaged", "cannot be read", "restored the", "a new profile was started"}) {
    const size_t at = read.text.find(complaint);
    if (at == std::string::npos) continue;
    const size_t begin = read.text.rfind('\n', at) + 1;
    Fail("the game complained about its files: " + read.text.substr(begin, read.text.find('\n', at) - begin));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = ReadOptions(argc, argv);
  std::error_code ignored;
  fs::remove_all(o.folder, ignored);
  const fs::path data = o.folder / "data";
  fs::create_directories(data);
  const fs::path log = o.folder / "game.log";
  std::mt19937 random(o.seed);

  SaveWatch watch(data);
  BigInteger lastSaved = 0;  // the highest lifetime total any complete save held
  int insideSave = 0;
  for (int kill = 1; kill <= o.kills; ++kill) {
    watch.Drain();
    Game game(o, data, log, o.seed * 1000 + static_cast<unsigned>(kill), "100000");
    // Half the kills wait for a save to start, the others come at any moment of the run.
    const bool aimAtSave = random() % 2 == 0;
    if (aimAtSave) {
      watch.WaitForSave(std::chrono::seconds(20));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 4000)(random)));
    }
    // What is on the disk now was saved completely; after the kill nothing older may be left.
    std::optional<BigInteger> before;
    if (fs::exists(data / "prefs.json")) before = SavedTotal(data / "prefs.json");
    if (!game.Running()) {
      CheckStartLog(log);
      Fail("the game ended before it was killed; its output is in " + log.string());
    }
    game.Kill();
    if (fs::exists(data / "prefs.json.tmp") || fs::exists(data / "prefs.json.bak.tmp")) ++insideSave;
    CheckStartLog(log);
    std::optional<BigInteger> after = CheckFolder(data);
    if (before && *before > lastSaved) lastSaved = *before;
    if (lastSaved > 0 && (!after || *after < lastSaved))
      Fail("kill " + std::to_string(kill) + ": the profile went back from a lifetime total of " + lastSaved.ToString() +
           " to " + (after ? after->ToString() : std::string("nothing")));
    if (after && *after > lastSaved) lastSaved = *after;
  }

  // The last run starts from what the kills left, plays to its end and quits normally.
  Game last(o, data, log, o.seed, "60");
  const int status = last.Wait();
  CheckStartLog(log);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the run after the kills failed; its output is in " + log.string());
  std::optional<BigInteger> final = CheckFolder(data);
  if (!final || *final < lastSaved) Fail("the run after the kills lost progress");
  std::printf("kill_run: %d kills (%d inside a save): every file read, no progress lost (lifetime total %s)\n",
              o.kills, insideSave, final->ToString().c_str());
  return 0;
}
