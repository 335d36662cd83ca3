/*
 * Turns the different kinds of event into one SentEvent and passes it to Send, the single way out.
 * Send asks the player's switch, writes the log line, then gives the event to the provider and the
 * kept list of the component in the scene. The senders are static, so they also work with no
 * component, down to the log line. Awake supplies the default provider and the page reports.
 */
#include "services/TamselAnalytics.h"

#include <exception>

#include "core/TrueTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "services/LocalAnalyticsProvider.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void TamselAnalytics::Awake() {
  // A provider set before Awake stays in place.
  if (!provider) {
    try {
      provider = std::make_unique<LocalAnalyticsProvider>(engine::DataFolder::Path() / LocalAnalyticsProvider::kFileName,
                                                          [] { return TrueTime::UtcNow(); });
    } catch (const std::exception& e) {
      // The provider stays null here, which Send allows for.
      engine::Log::Warning(std::string("analytics: no data folder, events are only logged: ") + e.what());
    }
  }
  showPage_ = engine::Subscription(UIAssistant::onReportPage, [](const UIAssistant::Page& page) {
    // The single text becomes parameter "0", for example with the value "Page Name:Field".
    Event("Show Page", {"Page Name:" + page.name});
  });
}

// A missing entry reads as 1, so analytics is on until the player switches it off.
bool TamselAnalytics::IsEnabled() { return engine::Preferences::Instance().GetInt(kEnabledKey, 1) != 0; }

void TamselAnalytics::SetEnabled(bool on) {
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetInt(kEnabledKey, on ? 1 : 0);
  prefs.Save();
  engine::Log::Info(on ? "analytics on" : "analytics off");
}

void TamselAnalytics::Event(const std::string& eventName) { Send({eventName, {}}); }

void TamselAnalytics::Event(const std::string& eventName, const std::map<std::string, std::string>& segmentation) {
  Send({eventName, AnalyticsParameters(segmentation.begin(), segmentation.end())});
}

void TamselAnalytics::Event(const std::string& eventName, const std::vector<std::string>& keys) {
  SentEvent event{eventName, {}};
  event.parameters.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) event.parameters.emplace_back(std::to_string(i), keys[i]);
  Send(std::move(event));
}

void TamselAnalytics::Event(const std::string&, float) {}
void TamselAnalytics::Event(const std::string&, float, const std::vector<std::string>&) {}

void TamselAnalytics::LevelUp(int level, int touch_count) {
  Send({kLevelUpEvent, {{"level", std::to_string(level)}, {"touch_count", std::to_string(touch_count)}}});
}

void TamselAnalytics::Log(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  // The texts go out by position: "0" is the version, "1" the condition, "2" the stack trace.
  Event(type == LogType::Error ? "Error" : "Exception",
        {"Version:" + engine::Application::version(), "Condition:" + condition, "Stack Trace:" + stackTrace});
}

std::string TamselAnalytics::Describe(const SentEvent& event) {
  std::string line = event.name;
  if (event.parameters.empty()) return line;
  line += " {";
  for (size_t i = 0; i < event.parameters.size(); ++i) {
    if (i) line += ", ";
    line.append(event.parameters[i].first).append(": \"").append(event.parameters[i].second).append("\"");
  }
  line += "}";
  return line;
}

void TamselAnalytics::Send(SentEvent event) {
  // Asked at every event, so a change of the switch counts from the next event on.
  if (!IsEnabled()) return;
  std::string line = "analytics: ";
  line += Describe(event);
  engine::Log::Info(line);
  // Without the component in the scene the event is only logged.
  TamselAnalytics* analytics = main;
  if (!analytics) return;
  // The provider must come before the push below, which moves the event's name and parameters
  // away.
  if (analytics->provider) analytics->provider->LogEvent(event.name, event.parameters);
  analytics->sent.push_back(std::move(event));
  // Each call adds one event, so dropping one is enough to keep the limit: the 257th pushes out
  // the first.
  if (analytics->sent.size() > kKeptEvents) analytics->sent.pop_front();
}

}  // namespace chipmerge
