/*
 * Checks and records vibration requests; a refused one changes neither the count nor the last
 * duration, so both describe accepted requests alone.
 */
#include "ui/Vibration.h"

#include <string>

#include "engine/core/Log.h"

namespace chipmerge {

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (milliseconds <= 0) {
    engine::Log::Warning("vibration: a request of " + std::to_string(milliseconds) + " ms is ignored");
    return;
  }
  ++requestCount_;
  lastDuration_ = milliseconds;
  engine::Log::Info("vibration: " + std::to_string(milliseconds) + " ms requested");
}

}  // namespace chipmerge
