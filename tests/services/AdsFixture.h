#pragma once
// The advertising of the main scene on a real engine with the fixed 1/60 s clock, and a tiny HTTP
// server on 127.0.0.1 for the connection check.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/DebugPanel.h"
#include "core/Project.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/AdsLayout.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge::testing {

// Answers every GET with the next status of its list (the last one repeats), on its own thread.
class StatusServer {
 public:
  explicit StatusServer(std::vector<int> statuses)
      : statuses_(std::move(statuses)), server_([this](const std::string&) {
          const size_t index = static_cast<size_t>(requests_++);
          const int status = statuses_[std::min(index, statuses_.size() - 1)];
          return test_support::LocalHttpServer::Response(std::to_string(status) + " Status", "", "");
        }) {}
  bool ok() const { return server_.ok(); }
  std::string Url() const { return server_.Url("/generate_204"); }
  int requests() const { return requests_; }
  // An address where nobody listens: the connection is refused at once.
  static std::string RefusedUrl() { return test_support::LocalHttpServer::RefusedUrl(); }

 private:
  std::vector<int> statuses_;
  std::atomic<int> requests_{0};
  test_support::LocalHttpServer server_;  // last: it stops before the state its thread reads
};

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() { Reset(); }
  ~AdsTest() override { Reset(); }

  struct Scene {
    std::string checkUrl = MyAdvertising::kNoCheck;  // the sandbox needs no connection check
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

  test_support::TempDataFolder folder;
  engine::Engine engine;
  test_support::LogCapture log{&engine};
  MyAdvertising* ads = nullptr;
  SandboxAdPage* page = nullptr;
  UIAssistant* ui = nullptr;

 private:
  static void Reset() {
    MyAdvertising::CallNonRewardAds = 0;
    MyAdvertising::holdInterstitials = nullptr;
    SandboxAdProvider::SetFill(AdFill::Fill);
  }
};

}  // namespace chipmerge::testing
