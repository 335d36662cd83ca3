#include "engine/web/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "support/LocalHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

using test_support::LocalHttpServer;
const auto& Response = LocalHttpServer::Response;

const std::string kVersionFile = "ver~1.25 must~false";

// Fixed answers per path; an answer of "" means the server reads the request and never replies.
class TestServer {
 public:
  TestServer()
      : server_([this](const std::string& request) {
          auto it = answers_.find(LocalHttpServer::PathOf(request));
          return it == answers_.end() ? Response("500 No Route", "", "", true) : it->second;
        }) {
    const std::string big(5000, 'x');
    answers_ = {
        {"/version", Response("200 OK", "Content-Type: text/plain\r\n", kVersionFile, true)},
        {"/missing", Response("404 Not Found", "", "not here", true)},
        {"/big", Response("200 OK", "", big, true)},
        {"/big-unsized", Response("200 OK", "", big, false)},  // no length: only the bytes tell
        {"/loop", Response("302 Found", "Location: /loop\r\n", "", true)},
        {"/once", Response("301 Moved Permanently", "Location: /version\r\n", "", true)},
        {"/to-file", Response("302 Found", "Location: file:///etc/passwd\r\n", "", true)},
        {"/to-ftp", Response("302 Found", "Location: ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x\r\n", "",
                             true)},
        {"/silent", ""},
    };
  }
  bool ok() const { return server_.ok(); }
  std::string Url(const std::string& path) const { return server_.Url(path); }
  std::vector<std::string> requests() { return server_.requests(); }

 private:
  std::map<std::string, std::string> answers_;
  LocalHttpServer server_;  // last: it stops before the answers its thread reads
};

// Runs frames until the request is done; the wall-clock bound only keeps a broken build from hanging.
void RunUntilDone(Engine& engine, const WebRequest& request) {
  const auto giveUp = std::chrono::steady_clock::now() + 15s;
  while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
    engine.RunFrame();
    std::this_thread::sleep_for(1ms);
  }
}

WebRequestOptions Short() {
  WebRequestOptions o;
  o.connectTimeout = 1s;
  o.totalTimeout = 1s;
  o.maxResponseBytes = 1000;
  return o;
}

class WebGet : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.ok()); }
  TestServer server;
  Engine engine;
};

TEST_F(WebGet, AnswersOfTheServerAreReported) {
  struct Case {
    const char* path;
    long code;
    std::string text;
    const char* error;  // a piece of the error text; "" for none
  } cases[] = {
      {"/version", 200, kVersionFile, ""},
      {"/missing", 404, "not here", ""},           // an error status is an answer, not a network error
      {"/once", 200, kVersionFile, ""},  // one redirect is followed
      {"/big", 200, "", "response too large"},     // announced by its length
      {"/big-unsized", 200, "", "response too large"},  // found out while reading
      {"/loop", 302, "", "redirect"},              // stops after three redirects
      {"/to-file", 302, "", "Protocol \"file\""},  // only http and https, on redirects too
      {"/to-ftp", 302, "", "Protocol \"ftp\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::Get(server.Url(c.path), Short());
    EXPECT_FALSE(request->isDone());
    RunUntilDone(engine, *request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_EQ(request->text(), c.text);
    if (*c.error) EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
    else EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->isHttpError(), c.code >= 400);
  }
  const auto requests = server.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_NE(requests.front().find("User-Agent: EngineTest/1.2.3\r\n"), std::string::npos)
      << requests.front();
  // The loop: the first request and three redirects.
  size_t loops = 0;
  for (const auto& r : requests) loops += r.starts_with("GET /loop ");
  EXPECT_EQ(loops, 4u);
}

// An http request may move up to https; one made over https may never fall back to http (the
// answers above show that curl refuses a redirect outside the list).
TEST(WebRedirects, AnHttpsRequestIsNeverRedirectedToHttp) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1/version", "http,https"},
      {"HTTP://127.0.0.1/", "http,https"},
      {"127.0.0.1/version", "http,https"},  // curl reads an address without a scheme as http
      {"https://127.0.0.1/version", "https"},
      {"HtTpS://127.0.0.1/", "https"},
      {"ftp://127.0.0.1/", "https"},
      {"http://[127.0.0.1", "https"},  // does not parse: nothing looser than https
  };
  for (const auto& [url, protocols] : cases) EXPECT_EQ(WebRequest::RedirectProtocols(url), protocols) << url;
}

TEST_F(WebGet, ARefusedConnectionAndASilentServerEndWithNetworkErrors) {
  int closedPort = 0;
  ::close(LocalHttpServer::ListeningSocket(closedPort));  // a port nobody listens on now
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", Short());
  auto silent = WebRequest::Get(server.Url("/silent"), Short());
  RunUntilDone(engine, *refused);
  RunUntilDone(engine, *silent);
  ASSERT_TRUE(refused->isDone() && silent->isDone());
  EXPECT_NE(refused->error(), "");
  EXPECT_EQ(refused->responseCode(), 0);
  EXPECT_NE(silent->error().find("timed out"), std::string::npos) << silent->error();
  EXPECT_EQ(silent->responseCode(), 0);
  EXPECT_EQ(engine.GetSystem<WebSystem>()->RunningCount(), 0u);
}

TEST_F(WebGet, AFixedStepRunWaitingForAnAnswerKeepsPaceWithTheWallClock) {
  // Headless runs step 1/60 s frames as fast as they can; while a request is out they must not, or a
  // game that gives up after some seconds of game time would give up before a slow server answers.
  auto silent = WebRequest::Get(server.Url("/silent"), Short());  // times out after 1 s of real time
  const double start = engine.time().unscaledTime;
  RunUntilDone(engine, *silent);
  const double gameSeconds = engine.time().unscaledTime - start;
  EXPECT_GE(gameSeconds, 0.5);
  EXPECT_LE(gameSeconds, 3.0);  // without pacing: one frame per millisecond, about 16 s of game time
}

TEST_F(WebGet, BadAddressesFailWithoutNetwork) {
  for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/", "not a url"}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url, Short());
    RunUntilDone(engine, *request);
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->text(), "");
  }
}

TEST_F(WebGet, AbortingOrDroppingARequestEndsItsTransfer) {
  auto aborted = WebRequest::Get(server.Url("/silent"));
  auto dropped = WebRequest::Get(server.Url("/silent"));
  engine.RunFrame();
  WebSystem* web = engine.GetSystem<WebSystem>();
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->RunningCount(), 2u);

  aborted->Abort();
  EXPECT_TRUE(aborted->isDone());
  EXPECT_EQ(aborted->error(), "aborted");
  aborted->Abort();  // twice is fine
  dropped.reset();
  EXPECT_EQ(web->RunningCount(), 0u);
  engine.RunFrame();
}

TEST(WebGetEnd, AnEngineEndingWithRequestsInFlightAbortsThem) {
  TestServer server;
  ASSERT_TRUE(server.ok());
  std::shared_ptr<WebRequest> request;
  {
    Engine engine;
    request = WebRequest::Get(server.Url("/silent"));
    engine.RunFrame();
    EXPECT_FALSE(request->isDone());
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "aborted");
  request.reset();  // after its system is gone
}

TEST(WebGetEnd, WithoutAnEngineARequestFailsAtOnce) {
  ASSERT_FALSE(Engine::HasCurrent());
  auto request = WebRequest::Get("http://127.0.0.1:1/");
  EXPECT_TRUE(request->isDone());
  EXPECT_NE(request->error(), "");
}

TEST(WebGetEnd, ADirectPollDrivesAStandaloneSystem) {
  TestServer server;
  ASSERT_TRUE(server.ok());
  WebSystem web;
  auto request = WebRequest::Get(web, server.Url("/version"));
  const auto giveUp = std::chrono::steady_clock::now() + 15s;
  while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
    web.Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), kVersionFile);
}

}  // namespace
}  // namespace engine
