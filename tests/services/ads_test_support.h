#pragma once
// The advertising of the main scene on a real engine with the fixed 1/60 s clock, and a tiny HTTP
// server on 127.0.0.1 for the connection check.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/DebugPanel.h"
#include "core/Project.h"
#include "core/core_test_support.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/AdsLayout.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge::testing {

// Answers every GET with the next status of its list (the last one repeats), on its own thread.
class StatusServer {
 public:
  explicit StatusServer(std::vector<int> statuses) : statuses_(std::move(statuses)) {
    ::setenv("no_proxy", "127.0.0.1", 1);  // the answers must come from here, never from a proxy
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 8) != 0) {
      fd_ = -1;
      return;
    }
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~StatusServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/generate_204"; }
  int requests() const { return requests_; }

  // An address where nobody listens: the connection is refused at once.
  static std::string RefusedUrl() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buf[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd c{client, POLLIN, 0};
        if (::poll(&c, 1, 1000) <= 0) break;
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      const int index = requests_++;
      const int status = statuses_[std::min<size_t>(static_cast<size_t>(index), statuses_.size() - 1)];
      const std::string answer = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: 0\r\n" +
                                 "Connection: close\r\n\r\n";
      ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::shutdown(client, SHUT_WR);
      ::close(client);
    }
  }

  std::vector<int> statuses_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Every log line, with the game time it was written at.
class LogLines {
 public:
  explicit LogLines(engine::Engine& engine)
      : subscription_(engine::Log::messages(), [this, &engine](engine::LogLevel, const std::string& line) {
          lines.push_back({engine.time().time, line});
        }) {}
  struct Line {
    double time;
    std::string text;
  };
  std::vector<Line> lines;

  int Count(std::string_view piece) const {
    int n = 0;
    for (const Line& line : lines) n += line.text.find(piece) != std::string::npos;
    return n;
  }
  std::vector<double> TimesOf(std::string_view piece) const {
    std::vector<double> times;
    for (const Line& line : lines)
      if (line.text.find(piece) != std::string::npos) times.push_back(line.time);
    return times;
  }

 private:
  engine::Subscription subscription_;
};

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() { Reset(); }
  ~AdsTest() override { Reset(); }

  struct Scene {
    std::string checkUrl{};  // "" skips the connection check
    bool console = false;
    bool pages = false;        // a page manager: Field (default), Shop (tag "Ads"), Plain
    bool localization = false;  // real phrases instead of their keys
  };

  void Build(const Scene& scene) {
    engine.BeginBuild();
    engine.CreateObject("Project").AddComponent<Project>();
    if (scene.console) engine.CreateObject("DebugPanel").AddComponent<DebugPanel>();
    if (scene.localization) engine.CreateObject("Localization").AddComponent<LocalizationAssistant>();
    if (scene.pages) {
      ui = &engine.CreateObject("UI").AddComponent<UIAssistant>();
      UIAssistant::Page field;
      field.name = "Field";
      field.default_page = true;
      ui->AddPage(std::move(field));
      UIAssistant::Page shop;
      shop.name = "Shop";
      shop.tags = {" Ads "};
      ui->AddPage(std::move(shop));
      UIAssistant::Page plain;
      plain.name = "Plain";
      ui->AddPage(std::move(plain));
    }
    scenes::AdsLayout layout = scenes::BuildAdsLayout(engine);
    ads = layout.advertising;
    page = layout.page;
    ads->connectionCheckUrl = scene.checkUrl;
    engine.EndBuild();
  }

  void RunSeconds(double seconds) {
    const long long frames = std::llround(seconds * 60);
    for (long long i = 0; i < frames; ++i) engine.RunFrame();
  }
  // Frames until `done` holds, at most `gameSeconds` of them. With `network`, each frame also waits
  // a moment of real time so that a request can be answered between frames.
  bool RunUntil(const std::function<bool()>& done, double gameSeconds, bool network = false) {
    const double end = engine.time().time + gameSeconds;
    while (!done()) {
      if (engine.time().time >= end) return false;
      engine.RunFrame();
      if (network) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Start-up without a connection check: ready within a few seconds.
  void StartUp() { ASSERT_TRUE(RunUntil([this] { return ads->IsReady(); }, 15)) << "start-up did not finish"; }
  int Ready() { return ads->CountOfReadyAds(AdType::Rewarded); }
  void LoadRewarded() {
    Ready();
    RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);
    ASSERT_EQ(Ready(), 1) << "no rewarded advertisement loaded";
  }
  engine::Button* Close() const { return page->close.get(); }
  engine::Button* SkipButton() const { return page->skip.get(); }

  TempDataFolder folder;
  engine::Engine engine;
  LogLines log{engine};
  MyAdvertising* ads = nullptr;
  SandboxAdPage* page = nullptr;
  UIAssistant* ui = nullptr;

 private:
  static void Reset() {
    MyAdvertising::CallNonRewardAds = 0;
    SandboxAdProvider::SetFill(AdFill::Fill);
  }
};

}  // namespace chipmerge::testing
