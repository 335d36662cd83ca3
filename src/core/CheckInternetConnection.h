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
struct WebRequestOptions;
}

namespace chipmerge {

class CheckInternetConnection {
 public:
  static constexpr double kPollInterval = 0.1;  // seconds between looks at a running request
  static constexpr double kAnswerSeconds = 10;  // how long an answer is waited for, unless told otherwise

  // Fetches checkUrl and calls onFinish(true) when the server answered without an error status,
  // onFinish(false) on a network error, an error status, or no answer within `answerSeconds`; an
  // empty address fetches nothing and calls onFinish(false).
  static engine::Routine CheckConnection(std::string checkUrl, std::function<void(bool)> onFinish,
                                         double answerSeconds = kAnswerSeconds);

  // The request options of a GET that may last `answerSeconds` in all.
  static engine::WebRequestOptions Within(double answerSeconds);

  // Waits for a request started by the caller: done at once, or looked at every kPollInterval
  // seconds of game time for `answerSeconds`. A request still running afterwards is left to the
  // caller (isDone() is false).
  static engine::Routine AwaitRequest(std::shared_ptr<engine::WebRequest> request,
                                      double answerSeconds = kAnswerSeconds);
};

}  // namespace chipmerge
