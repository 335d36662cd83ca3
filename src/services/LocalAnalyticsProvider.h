#pragma once
// Our own analytics service: every event becomes one JSON line appended to a file in the data
// folder, so the studio can read what players do without anything leaving the machine.
//
//   {"time":"2026-12-23T08:00:01Z","event":"Show Page","parameters":{"0":"Page Name:Field"}}
//
// The file stays small: when it would grow past kMaxFileBytes it is moved to "<name>.1" (replacing
// the older one) and a new one starts, so the events take at most twice that on disk. A file that
// cannot be written is reported once in the log; its events are dropped.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/platform/DateTime.h"
#include "services/AnalyticsProvider.h"

namespace chipmerge {

class LocalAnalyticsProvider : public AnalyticsProvider {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;
  static constexpr const char* kFileName = "analytics.jsonl";

  using Clock = std::function<engine::DateTime()>;
  // Appends to `file`; `now` stamps the events (the game clock).
  LocalAnalyticsProvider(std::filesystem::path file, Clock now);

  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path rotatedFile() const;

 private:
  bool Append(const std::string& line);

  std::filesystem::path file_;
  Clock now_;
  bool reported_ = false;  // a failure is logged once
};

}  // namespace chipmerge
