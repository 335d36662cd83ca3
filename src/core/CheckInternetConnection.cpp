#include "core/CheckInternetConnection.h"

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"

namespace chipmerge {

engine::Routine CheckInternetConnection::AwaitRequest(std::shared_ptr<engine::WebRequest> request) {
  for (int polls = 0; !request->isDone() && polls < kMaxPolls; ++polls) co_await engine::WaitForSeconds(kPollInterval);
}

engine::Routine CheckInternetConnection::CheckConnection(std::string checkUrl, std::function<void(bool)> onFinish) {
  if (checkUrl.empty()) {  // no address, no request: as without a connection
    if (onFinish) onFinish(false);
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(checkUrl);
  co_await AwaitRequest(request);
  bool reached = true;
  if (!request->isDone()) {
    engine::Log::Info("connection check: no answer from " + checkUrl + " within 10 s");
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
