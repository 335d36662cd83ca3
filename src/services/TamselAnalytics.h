#pragma once
// Analytics: named events with text parameters, fire and forget. Every event goes to the analytics
// provider (ours appends it to a file in the data folder: LocalAnalyticsProvider), to the engine's
// log, and to `sent` (the latest kKeptEvents, in order) for the developer console and the tests.
// While in the scene it reports every page shown ("Show Page" with "Page Name:" and the page's name).
// The player can switch analytics off in the settings (the preference "AnalyticsOn": 0 = off); then
// nothing is sent, kept or written.
//
//   TamselAnalytics::Event("Show Page", {"Page Name:Field"});   // parameters "0", "1", ...
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"
#include "services/AnalyticsProvider.h"

namespace chipmerge {

class TamselAnalytics : public ComponentAssistant<TamselAnalytics> {
 public:
  static constexpr const char* kEnabledKey = "AnalyticsOn";
  static constexpr size_t kKeptEvents = 256;

  struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;  // name -> value, in order
  };

  bool log = true;  // kept for the scene; every event is logged regardless
  std::deque<SentEvent> sent;
  // Where events go; the scene's data folder file unless a test gives another (or none).
  std::unique_ptr<AnalyticsProvider> provider;

  // An event without parameters.
  static void Event(const std::string& eventName);
  // An event with named parameters (sent in name order).
  static void Event(const std::string& eventName, const std::map<std::string, std::string>& segmentation);
  // An event whose parameters are named after their index in decimal: "0", "1", "2", ...
  static void Event(const std::string& eventName, const std::vector<std::string>& keys);
  // Sums are not reported: accepted and ignored.
  static void Event(const std::string& eventName, float sum);
  static void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys);

  // The analytics service's predefined level-up event, with "level" and "touch_count" as decimal texts.
  static constexpr const char* kLevelUpEvent = "level_up";
  static void LevelUp(int level, int touch_count);

  // A log handler: errors and exceptions become an event "Error" or "Exception" with the version,
  // the condition and the stack trace; other kinds are ignored.
  enum class LogType { Log, Warning, Error, Exception };
  static void Log(const std::string& condition, const std::string& stackTrace, LogType type);

  // The player's switch; stored at once.
  static bool IsEnabled();
  static void SetEnabled(bool on);

  // The log line of an event: `Show Page {0: "Page Name:Field"}`.
  static std::string Describe(const SentEvent& event);

 protected:
  void Awake() override;

 private:
  static void Send(SentEvent event);

  engine::Subscription showPage_;
};

}  // namespace chipmerge
