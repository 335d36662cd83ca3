#pragma once
// Asynchronous web GET on libcurl. A request runs inside the web system, which advances every
// transfer once per frame without blocking (curl's multi interface; no threads of ours); the game
// polls the handle: isDone(), error(), responseCode(), text().
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct WebRequestOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{20'000};  // the whole transfer, redirects included
  size_t maxResponseBytes = 1 << 20;               // a longer answer ends with "response too large"
  int maxRedirects = 3;
};

class WebSystem;

class WebRequest {
  struct Token {};

 public:
  using Options = WebRequestOptions;

  // Starts a GET on the current engine's web system (added to that engine when it has none; do not
  // call this from inside an engine system's own frame hooks before the web system is installed).
  // Only http and https are fetched, on redirects too, with TLS certificates always checked; a
  // request made over https is never redirected to http.
  // Never throws: a request that cannot start is done at once, with the reason in error().
  static std::shared_ptr<WebRequest> Get(const std::string& url, const Options& options = {});
  static std::shared_ptr<WebRequest> Get(WebSystem& system, const std::string& url, const Options& options = {});

  WebRequest(Token, std::string url, size_t maxResponseBytes);
  ~WebRequest();  // a request still running is aborted
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // The network failure ("response too large", a timeout, a refused connection, "aborted"...),
  // empty when the server answered, whatever its status.
  const std::string& error() const { return error_; }
  // The HTTP status of the last answer (after redirects), 0 while none has come.
  long responseCode() const { return responseCode_; }
  bool isHttpError() const { return responseCode_ >= 400; }
  // The body of the answer; empty after a network failure.
  const std::string& text() const { return text_; }

  // Ends the request now with the error "aborted" (nothing when it is done already).
  void Abort();

  // The description's user agent, else "<product name without spaces>/<version>".
  static std::string UserAgent();
  // The schemes a request for the address may be redirected to (curl's list): "http,https" for an
  // http address, only "https" for any other (an https one, or one that does not parse).
  static std::string RedirectProtocols(const std::string& url);

 private:
  friend class WebSystem;
  static size_t Receive(char* data, size_t size, size_t count, void* self);
  void Fail(std::string error);
  void Complete(int curlResult);
  void Release();  // leaves the web system and frees the transfer

  std::string url_;
  size_t maxResponseBytes_;
  void* easy_ = nullptr;
  WebSystem* system_ = nullptr;
  std::string text_;
  std::string error_;
  std::vector<char> errorBuffer_;
  long responseCode_ = 0;
  bool done_ = false;
  bool tooLarge_ = false;
};

// Runs the web requests of one engine. Requests still running when it goes (the engine ends, the
// process exits) end with the error "aborted"; their handles stay valid.
class WebSystem final : public EngineSystem {
 public:
  WebSystem();
  ~WebSystem() override;
  WebSystem(const WebSystem&) = delete;
  WebSystem& operator=(const WebSystem&) = delete;

  // Polls; in a run of fixed frames (headless), frames last as long in real time as in game time while
  // a request is out, so the game's waits for an answer are never shorter than the network's.
  void Update() override;
  // Advances every running transfer as far as it can go without waiting.
  void Poll();
  size_t RunningCount() const { return running_.size(); }

 private:
  friend class WebRequest;
  void* multi_ = nullptr;
  std::vector<WebRequest*> running_;
  std::chrono::steady_clock::time_point lastUpdate_ = std::chrono::steady_clock::now();
};

}  // namespace engine
