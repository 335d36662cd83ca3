#include "services/TamselAnalytics.h"

#include "engine/core/Log.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void TamselAnalytics::Awake() {
  showPage_ = engine::Subscription(UIAssistant::onReportPage, [](const UIAssistant::Page& page) {
    Event("Show Page", {"Page Name:" + page.name});
  });
}

void TamselAnalytics::Event(const std::string& eventName) { Send({eventName, {}}); }

void TamselAnalytics::Event(const std::string& eventName, const std::vector<std::string>& keys) {
  SentEvent event{eventName, {}};
  event.parameters.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) event.parameters.emplace_back(std::to_string(i), keys[i]);
  Send(std::move(event));
}

void TamselAnalytics::LevelUp(int level, int touch_count) {
  Send({kLevelUpEvent, {{"level", std::to_string(level)}, {"touch_count", std::to_string(touch_count)}}});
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
  std::string line = "analytics: ";
  line += Describe(event);
  engine::Log::Info(line);
  // Without the component in the scene the event is only logged.
  if (TamselAnalytics* analytics = main) analytics->sent.push_back(std::move(event));
}

}  // namespace chipmerge
