#pragma once
// Facts about the running product and the few things the game asks of the device.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/AppDescription.h"

namespace engine {

enum class SystemLanguage {
  English, Korean, Japanese, Chinese, German, French, Spanish, Italian, Portuguese, Russian, Turkish, Unknown
};

class Application {
 public:
  using SystemLanguage = engine::SystemLanguage;

  // The running application's description; a default one until Describe is called.
  static const AppDescription& description();
  // Set once at start, before the engine runs (and by tests, with their own values).
  static void Describe(AppDescription description);

  static std::string productName();
  static std::string version();
  static std::string identifier();
  static std::string companyName();
  static int screenWidth();   // logical points
  static int screenHeight();

  // The operating system: "Linux", "Windows", "Mac OS X", "Android", "iOS", ...
  static std::string platformName();
  // Keeps the display from dimming or locking while the application runs (or lets it again).
  static void KeepScreenOn(bool on);

  // The folder of the running binary (where a packaged application keeps its assets beside it).
  static std::filesystem::path ExecutableFolder();

  // The user's language from LC_ALL, LC_MESSAGES, LANG (the first one set and not empty).
  static SystemLanguage systemLanguage();
  // "ko_KR.UTF-8" -> Korean; "C", "POSIX" and "" -> English; a language we do not know -> Unknown.
  static SystemLanguage LanguageOfLocale(std::string_view locale);
  static const char* LanguageName(SystemLanguage language);

  // A random 32-hex-digit id made once per data folder and kept there in "device-id", apart
  // from the preferences (deleting them all keeps it). A damaged file is replaced.
  static std::string deviceUniqueIdentifier();

  // Opens an http, https, mailto or market link in the user's browser (xdg-open; no shell sees it).
  // Refuses other schemes and links with control characters (logs a warning, returns false).
  // Headless or without a display the link is only logged. True when the opener was started.
  static bool OpenURL(const std::string& url);
  // Whether OpenURL would accept the link.
  static bool IsOpenableUrl(std::string_view url);
  // Tests see the links instead of a browser; an empty function restores the real opener.
  static void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener);

  // Frames per second the frame loop aims at; -1 or 0: as fast as possible. 60 by default.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static bool isHeadless();
  static void SetHeadless(bool headless);
};

}  // namespace engine
