/*
 * Runs HTTP GETs on curl's multi interface, polled from the engine's frame. Get sets up an easy
 * handle and adds it to the system's multi handle; Poll advances the transfers, Receive collects
 * the body, and Complete or Fail ends the request through Release. The system and curl hold plain
 * pointers to a request, so the caller's shared pointer alone keeps it alive, and dropping the
 * last one aborts the transfer.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

bool GlobalInit() {
  // Once per process and never undone: curl's global state may outlive every engine.
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  return result == CURLE_OK;
}

// At least 1, because curl takes a timeout of 0 as its default or as no limit.
long Milliseconds(std::chrono::milliseconds ms) { return static_cast<long>(std::max<long long>(1, ms.count())); }

}  // namespace

std::string WebRequest::RedirectProtocols(const std::string& url) {
  // The scheme as curl itself reads the address (any letter case; none means http).
  std::string scheme;
  if (CURLU* parsed = curl_url()) {
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK)
      scheme = part;
    curl_free(part);
    curl_url_cleanup(parsed);
  }
  // A failed parse leaves the scheme empty and so gets the stricter list.
  return scheme == "http" ? "http,https" : "https";
}

std::string WebRequest::UserAgent() {
  const AppDescription& app = Application::description();
  if (!app.userAgent.empty()) return app.userAgent;
  std::string product;
  // A space would split the product name in the header: "My Game" at version 1.2 gives
  // "MyGame/1.2".
  for (char c : app.productName)
    if (c != ' ') product += c;
  return product + "/" + app.version;
}

WebRequest::WebRequest(Token, std::string url, size_t maxResponseBytes)
    : url_(std::move(url)), maxResponseBytes_(maxResponseBytes), errorBuffer_(CURL_ERROR_SIZE, '\0') {}

// curl holds pointers to this object and to its error buffer, so the transfer must end before they
// go.
WebRequest::~WebRequest() { Abort(); }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const Options& options) {
  if (!Engine::HasCurrent()) {
    auto request = std::make_shared<WebRequest>(Token{}, url, options.maxResponseBytes);
    request->Fail("no engine runs web requests");
    return request;
  }
  Engine& engine = Engine::Current();
  WebSystem* system = engine.GetSystem<WebSystem>();
  if (!system) system = &engine.AddSystem<WebSystem>();
  return Get(*system, url, options);
}

std::shared_ptr<WebRequest> WebRequest::Get(WebSystem& system, const std::string& url, const Options& options) {
  auto request = std::make_shared<WebRequest>(Token{}, url, options.maxResponseBytes);
  if (!system.multi_) {
    request->Fail("the web system could not start");
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->Fail("cannot start a web request");
    return request;
  }
  // Stored before the setup, so that a Fail below frees the handle. system_ is still null then,
  // and Release skips the multi handle.
  request->easy_ = easy;

  const std::string agent = UserAgent();
  const curl_off_t maxSize = static_cast<curl_off_t>(options.maxResponseBytes);
  // All options are set first and checked afterwards: if one is refused, such as a protocol or
  // certificate setting, the request fails instead of running without it. curl copies the strings,
  // so temporaries will do.
  const CURLcode setup[] = {
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str()),
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L),
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"),
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url).c_str()),
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects))),
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout)),
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeout)),
      // Refuses an announced oversize at once; Receive() catches answers without a length.
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, maxSize),
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),  // timeouts must not raise signals in our process
      curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str()),
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive),
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get()),
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_.data()),
      curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get()),
  };
  for (CURLcode code : setup) {
    if (code != CURLE_OK) {
      request->Fail(std::string("cannot set up the web request: ") + curl_easy_strerror(code));
      return request;
    }
  }
  if (CURLMcode code = curl_multi_add_handle(static_cast<CURLM*>(system.multi_), easy); code != CURLM_OK) {
    request->Fail(std::string("cannot start the web request: ") + curl_multi_strerror(code));
    return request;
  }
  // From here on Release must also take the request out of the multi handle and the running list.
  request->system_ = &system;
  system.running_.push_back(request.get());
  return request;
}

size_t WebRequest::Receive(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const size_t bytes = size * count;
  // The size is checked before appending, so text_ never exceeds the limit: with 1,048,000 bytes
  // held and a limit of 1,048,576, a block of 1,000 is refused. tooLarge_ lets Complete tell this
  // from other write errors.
  if (request->text_.size() + bytes > request->maxResponseBytes_) {
    request->tooLarge_ = true;
    return 0;  // anything but `bytes` makes curl end the transfer
  }
  request->text_.append(data, bytes);
  return bytes;
}

void WebRequest::Release() {
  if (!easy_) return;
  if (system_) {
    // curl wants an easy handle removed from its multi handle before it is cleaned up. Clearing
    // both pointers makes a second Release do nothing.
    curl_multi_remove_handle(static_cast<CURLM*>(system_->multi_), static_cast<CURL*>(easy_));
    std::erase(system_->running_, this);
    system_ = nullptr;
  }
  curl_easy_cleanup(static_cast<CURL*>(easy_));
  easy_ = nullptr;
}

void WebRequest::Fail(std::string error) {
  Release();
  // Drops a partly received body. responseCode_ stays, so a failed request can still carry a
  // status.
  text_.clear();
  error_ = std::move(error);
  done_ = true;
}

void WebRequest::Abort() {
  // A finished request keeps its result and its error.
  if (!done_) Fail("aborted");
  Release();
}

void WebRequest::Complete(int curlResult) {
  const auto result = static_cast<CURLcode>(curlResult);
  long code = 0;
  // Must come before Release, which frees the handle the status is read from.
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &code);
  responseCode_ = code;
  // An HTTP error such as 404 also arrives here, since curl counts any complete answer as a
  // success; error() stays empty.
  if (result == CURLE_OK) {
    Release();
    done_ = true;
  } else if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    Fail("response too large");
  } else {
    // The buffer holds curl's detailed text when it wrote one; otherwise the general text for the
    // code is used.
    Fail(errorBuffer_[0] ? std::string(errorBuffer_.data()) : std::string(curl_easy_strerror(result)));
  }
}

// ------------------------------------------------------------------ WebSystem

WebSystem::WebSystem() {
  if (!GlobalInit()) {
    Log::Error("web: libcurl could not start; web requests will fail");
    return;
  }
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("web: libcurl could not start; web requests will fail");
}

WebSystem::~WebSystem() {
  // A copy: aborting takes each request off the list.
  for (WebRequest* request : std::vector<WebRequest*>(running_)) request->Abort();
  // Comes after the aborts, which detach each transfer and clear its system_, so handles that
  // outlive the system no longer reach into it.
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebSystem::Update() {
  Poll();
  // Fixed frames can run faster than real time, so this waits out the rest of the step: with a
  // step of 16 ms and 5 ms already spent since the last update, up to about 11 ms. The wait ends
  // early once no request is running.
  if (!running_.empty() && Engine::HasCurrent() && !Engine::Current().clock().RealTime()) {
    const auto step = std::chrono::duration<double>(Engine::Current().time().unscaledDeltaTime);
    const auto deadline = lastUpdate_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
    while (!running_.empty() && std::chrono::steady_clock::now() < deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Sleeps until a socket is ready or the time is up. The rest is cut to whole milliseconds,
      // so 0.4 ms would become 0 and spin; the minimum of 1 prevents that.
      curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(std::max<long long>(1, left.count())),
                      nullptr);
      Poll();
    }
  }
  // Taken after the wait, and in real-time runs too, so the next deadline counts from the end of
  // this update.
  lastUpdate_ = std::chrono::steady_clock::now();
}

void WebSystem::Poll() {
  if (!multi_ || running_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int stillRunning = 0;
  if (CURLMcode code = curl_multi_perform(multi, &stillRunning); code != CURLM_OK)
    Log::Warning(std::string("web: ") + curl_multi_strerror(code));
  int queued = 0;
  // Complete changes running_, which does no harm here because the loop walks curl's message queue
  // instead.
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    // Gives back the request pointer that Get stored with CURLOPT_PRIVATE.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    const CURLcode result = message->data.result;  // read before the handle goes
    if (owner) reinterpret_cast<WebRequest*>(owner)->Complete(result);
  }
}

}  // namespace engine
