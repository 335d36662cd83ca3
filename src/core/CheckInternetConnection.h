#pragma once
// Whether the web can be reached: a GET of a known address, run as a routine of the caller.
//
//   StartRoutine(CheckInternetConnection::CheckConnection(url, [this](bool online) { ... }));
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

namespace chipmerge {

class CheckInternetConnection {
 public:
  static constexpr double kPollInterval = 0.1;  // seconds between looks at a running request
  static constexpr int kMaxPolls = 100;         // 10 s of polling, then the request counts as failed

  // Fetches checkUrl and calls onFinish(true) when the server answered without an error status,
  // onFinish(false) on a network error, an error status, or no answer within 10 s of polling; an
  // empty address fetches nothing and calls onFinish(false).
  static engine::Routine CheckConnection(std::string checkUrl, std::function<void(bool)> onFinish);

  // Waits for a request started by the caller: done at once, or looked at every kPollInterval
  // seconds of game time up to kMaxPolls times. A request still running afterwards is left to the
  // caller (isDone() is false).
  static engine::Routine AwaitRequest(std::shared_ptr<engine::WebRequest> request);
};

}  // namespace chipmerge
