#pragma once
// Receives the game's vibration requests. The device is never vibrated: each request is logged and
// counted, so tests and the developer console can see what the game asked for.
#include <cstdint>

#include "core/ComponentAssistant.h"

namespace chipmerge {

class Vibration : public ComponentAssistant<Vibration> {
 public:
  // A request of that many milliseconds; a length of 0 or less is refused with a warning.
  void Vibrate(std::int64_t milliseconds);

  long long requestCount() const { return requestCount_; }
  std::int64_t lastDuration() const { return lastDuration_; }  // 0 before the first request

 private:
  long long requestCount_ = 0;
  std::int64_t lastDuration_ = 0;
};

}  // namespace chipmerge
