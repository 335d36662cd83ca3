/*
 * Tells whether a web address answers: it starts a GET and looks at it at intervals from a
 * coroutine until it finishes or the wait is used up. CheckConnection starts the request,
 * AwaitRequest only waits, and the outcome is then read from the request, since the wait itself
 * returns none.
 */
#include "core/CheckInternetConnection.h"

#include <chrono>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"

namespace chipmerge {

engine::WebRequestOptions CheckInternetConnection::Within(double answerSeconds) {
  engine::WebRequestOptions options;
  const auto limit = std::chrono::milliseconds(std::llround(answerSeconds * 1000));
  options.connectTimeout = limit;
  options.totalTimeout = limit;
  return options;
}

engine::Routine CheckInternetConnection::AwaitRequest(std::shared_ptr<engine::WebRequest> request,
                                                      double answerSeconds) {
  // The wait is a number of looks: 10 s at 0.1 s apart gives 100, and 0.04 s rounds to 0, so a
  // running request is then not waited for.
  const long polls = std::lround(answerSeconds / kPollInterval);
  for (long n = 0; !request->isDone() && n < polls; ++n) co_await engine::WaitForSeconds(kPollInterval);
}

engine::Routine CheckInternetConnection::CheckConnection(std::string checkUrl, std::function<void(bool)> onFinish,
                                                         double answerSeconds) {
  if (checkUrl.empty()) {  // no address, no request: as without a connection
    if (onFinish) onFinish(false);
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(checkUrl, Within(answerSeconds));
  co_await AwaitRequest(request, answerSeconds);
  bool reached = true;
  // Asked first, because a request that is still running has no outcome to read yet.
  if (!request->isDone()) {
    engine::Log::Info(engine::Format("connection check: no answer from {0} within {1} s", checkUrl, answerSeconds));
    request->Abort();
    reached = false;
  } else if (!request->error().empty()) {
    engine::Log::Info("connection check: " + checkUrl + ": " + request->error());
    reached = false;
  } else if (request->isHttpError()) {
    engine::Log::Info("connection check: " + checkUrl + " answered " + std::to_string(request->responseCode()));
    reached = false;
  }
  if (onFinish) onFinish(reached);
}

}  // namespace chipmerge
