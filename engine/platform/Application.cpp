/*
 * Answers questions about the running application and asks a few things of the system, such as
 * opening a link. The names and the screen size come from one process-wide description, which
 * Describe replaces without a lock and the getters read without one, so it has to be set before
 * other threads use it. The device id also depends on it, because DataFolder takes the folder's
 * name from there. The frame rate and the headless flag are atomics; the test opener and the
 * unsaved device ids each have their own mutex.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<int> g_targetFrameRate{60};
std::atomic<bool> g_headless{false};

std::mutex g_openerMutex;
std::function<bool(const std::string&)> g_openerForTests;

std::mutex g_deviceIdMutex;
// The empty path is a key too: it holds the id used when no data folder could be had.
std::map<fs::path, std::string> g_unsavedDeviceIds;  // per folder, when the file cannot be written

// An unset variable and an empty one look the same to callers, which test the result with empty().
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for negative values other than EOF, which a plain
  // char above 0x7F can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Takes an unsigned char so that UTF-8 bytes from 0x80 up don't turn negative and count as control
// characters.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A link fit for a log line: control characters escaped, a long one cut.
std::string Printable(std::string_view s) {
  std::string out;
  for (char ch : s.substr(0, 200)) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsControl(c)) {
      // The escape takes four characters and a terminator, so a newline becomes \x0A and fits in
      // the eight bytes.
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    } else {
      out += ch;
    }
  }
  if (s.size() > 200) out += "...";
  return out;
}

// Accepts exactly the form NewDeviceId makes; upper-case hex digits are refused.
bool IsDeviceId(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Four draws of 32 bits give eight hex digits each, 32 in all. The lowest four bits come out
// first, so a draw of 0x1234ABCD is written as "dcba4321".
std::string NewDeviceId() {
  std::random_device device;
  static const char digits[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    uint32_t bits = device();
    for (int k = 0; k < 8; ++k, bits >>= 4) id += digits[bits & 15];
  }
  return id;
}

}  // namespace

namespace {
// A function-local static is built on first use, so the description is ready even for code that
// runs during static initialisation.
AppDescription& TheDescription() {
  static AppDescription description;
  return description;
}
}  // namespace

const AppDescription& Application::description() { return TheDescription(); }
void Application::Describe(AppDescription description) { TheDescription() = std::move(description); }

std::string Application::productName() { return description().productName; }
std::string Application::version() { return description().version; }
std::string Application::identifier() { return description().identifier; }
std::string Application::companyName() { return description().companyName; }
int Application::screenWidth() { return description().screenWidth; }
int Application::screenHeight() { return description().screenHeight; }

std::string Application::platformName() { return SDL_GetPlatform(); }

void Application::KeepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

fs::path Application::ExecutableFolder() {
  // SDL knows it on every platform it runs on; a phone may have none (its assets are packaged).
  fs::path folder;
  // SDL allocates this string and the caller must release it with SDL_free. When it returns null,
  // the folder stays empty.
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  return folder;
}

SystemLanguage Application::LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  std::string language = Lower(locale.substr(0, locale.find_first_of("_.@-")));
  // A locale that starts with a separator, such as ".UTF-8", leaves an empty language and counts
  // as English.
  if (language.empty() || language == "c" || language == "posix" || language == "en") return SystemLanguage::English;
  static const std::array<std::pair<const char*, SystemLanguage>, 10> known{{
      {"ko", SystemLanguage::Korean},
      {"ja", SystemLanguage::Japanese},
      {"zh", SystemLanguage::Chinese},
      {"de", SystemLanguage::German},
      {"fr", SystemLanguage::French},
      {"es", SystemLanguage::Spanish},
      {"it", SystemLanguage::Italian},
      {"pt", SystemLanguage::Portuguese},
      {"ru", SystemLanguage::Russian},
      {"tr", SystemLanguage::Turkish},
  }};
  // The whole code is compared, not a prefix: "pt-BR" is cut to "pt" and gives Portuguese, while
  // "kok_IN" is cut to "kok" and gives Unknown rather than Korean.
  for (const auto& [code, value] : known)
    if (language == code) return value;
  return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
  // The first variable with a value decides, even when its language is not in the table:
  // LC_ALL=nl_NL with LANG=de_DE gives Unknown, not German.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = Env(name);
    if (!value.empty()) return LanguageOfLocale(value);
  }
  return SystemLanguage::English;
}

const char* Application::LanguageName(SystemLanguage language) {
  // There is no default case, so a compiler that checks enum switches can point out a language
  // added without a name. The return at the end serves values outside the enum.
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::German: return "German";
    case SystemLanguage::French: return "French";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Unknown: return "Unknown";
  }
  return "Unknown";
}

std::string Application::deviceUniqueIdentifier() {
  std::vector<std::pair<LogLevel, std::string>> notes;  // logged after the lock, so listeners may call back
  std::string id;
  {
    // Held from the lookup to the write, so two threads asking for the first time get the same id
    // instead of each making one.
    std::lock_guard lock(g_deviceIdMutex);
    fs::path folder;
    try {
      folder = DataFolder::Path();
    } catch (const std::exception& e) {
      notes.emplace_back(LogLevel::Error, std::string("Application: ") + e.what() + "; the device id lasts for this run only");
    }
    // Looked up before the file, so an id that could not be saved stays the same for the rest of
    // the run, even if the folder becomes writable later.
    if (auto unsaved = g_unsavedDeviceIds.find(folder); unsaved != g_unsavedDeviceIds.end()) {
      id = unsaved->second;
    } else if (folder.empty()) {
      id = g_unsavedDeviceIds[folder] = NewDeviceId();
    } else {
      const fs::path file = folder / "device-id";
      auto read = datafile::Read(file);
      std::string text = read.text;
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      // The id is written with a newline at its end, which has been stripped by now; anything else
      // around the 32 digits makes the file count as damaged.
      if (read.error == 0 && IsDeviceId(text)) {
        id = text;
      } else {
        // ENOENT is the ordinary first run and gets no warning. Any other read error, or text of
        // the wrong form, is reported before the file is replaced.
        if (read.error != ENOENT) {
          std::string reason = read.error ? read.why : "not a device id";
          notes.emplace_back(LogLevel::Warning,
                             "Application: " + file.string() + " is damaged (" + reason + "); making a new device id");
        }
        id = NewDeviceId();
        // A failure can also come from the folder flush after the rename. The map and the file
        // then hold the same id, so they don't disagree.
        if (std::string why = datafile::ReplaceAtomically(file, id + "\n"); !why.empty()) {
          notes.emplace_back(LogLevel::Error, "Application: cannot keep the device id: " + why + "; it lasts for this run only");
          g_unsavedDeviceIds[folder] = id;
        }
      }
    }
  }
  for (const auto& [level, text] : notes) Log::Write(level, text);
  return id;
}

bool Application::IsOpenableUrl(std::string_view url) {
  for (char c : url)
    if (IsControl(static_cast<unsigned char>(c))) return false;
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
  if (scheme == "mailto" || scheme == "market") return !rest.empty();
  return false;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Application: refused to open \"" + Printable(url) +
                 "\": only http, https, mailto and market links without control characters are opened");
    return false;
  }
  // The opener is copied under the lock and called after it is released, so it may itself call
  // SetUrlOpenerForTests without a deadlock. It also comes before the display check, so tests see
  // links when headless.
  std::function<bool(const std::string&)> opener;
  {
    std::lock_guard lock(g_openerMutex);
    opener = g_openerForTests;
  }
  if (opener) return opener(url);
  if (isHeadless() || (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())) {
    Log::Info("Application: no display; not opening " + url);
    return false;
  }

  // The link is one argument of xdg-open: no shell ever parses it.
  std::string program = "xdg-open";
  // argv needs writable char pointers, hence the local copies; they must live until posix_spawnp
  // returns.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp looks the program up in PATH and returns the error number itself, so errno is not
  // consulted here.
  int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("Application: cannot open " + url + ": xdg-open: " + std::strerror(error));
    return false;
  }
  // xdg-open hands the link to the browser and ends; collect it so it does not linger.
  std::thread([child] {
    // The exit status is dropped, so OpenURL's true means that xdg-open was started, not that it
    // succeeded. A wait interrupted by a signal is repeated; any other failure ends the loop.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  Log::Info("Application: opened " + url);
  return true;
}

void Application::SetUrlOpenerForTests(std::function<bool(const std::string&)> opener) {
  std::lock_guard lock(g_openerMutex);
  g_openerForTests = std::move(opener);
}

int Application::targetFrameRate() { return g_targetFrameRate.load(); }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Both -1 and 0 pass through unchanged; -5, for example, is logged and stored as -1.
  if (framesPerSecond < -1) {
    Log::Warning("Application: target frame rate " + std::to_string(framesPerSecond) +
                 " makes no sense; running as fast as possible");
    framesPerSecond = -1;
  }
  g_targetFrameRate.store(framesPerSecond);
}

bool Application::isHeadless() { return g_headless.load(); }
void Application::SetHeadless(bool headless) { g_headless.store(headless); }

}  // namespace engine
