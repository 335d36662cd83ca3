#pragma once
// The platform's analytics client, as the game uses it: log a named event with text parameters.
// Fire and forget: a provider that cannot deliver drops the event.
#include <string>
#include <utility>
#include <vector>

namespace chipmerge {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;  // name -> value, in order

class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace chipmerge
