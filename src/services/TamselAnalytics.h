#pragma once
// Analytics: named events with text parameters, fire and forget. Every event is written to the
// engine's log and kept in `sent`, in order, for the developer console and the tests; the
// platform's analytics service listens there. While in the scene it reports every page shown
// ("Show Page" with "Page Name:" and the page's name).
//
//   TamselAnalytics::Event("Show Page", {"Page Name:Field"});   // parameters "0", "1", ...
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"

namespace chipmerge {

class TamselAnalytics : public ComponentAssistant<TamselAnalytics> {
 public:
  struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;  // name -> value, in order
  };

  bool log = true;  // kept for the scene; every event is logged regardless
  std::vector<SentEvent> sent;

  // An event without parameters.
  static void Event(const std::string& eventName);
  // An event whose parameters are named after their index in decimal: "0", "1", "2", ...
  static void Event(const std::string& eventName, const std::vector<std::string>& keys);

  // The analytics service's predefined level-up event, with "level" and "touch_count" as decimal texts.
  static constexpr const char* kLevelUpEvent = "level_up";
  static void LevelUp(int level, int touch_count);

  // The log line of an event: `Show Page {0: "Page Name:Field"}`.
  static std::string Describe(const SentEvent& event);

 protected:
  void Awake() override;

 private:
  static void Send(SentEvent event);

  engine::Subscription showPage_;
};

}  // namespace chipmerge
