#pragma once
// The one gateway between the game and the platform's advertising client. Once the device is
// online it obtains and initializes the client, keeps an interstitial loaded, loads rewarded
// advertisements on demand, shows either kind with a completion callback, and shows an
// interstitial now and then when a page tagged "Ads" opens.
//
// Offers paid by an advertisement all follow one pattern:
//
//   if (MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0) offer.SetActive(true);
//   ...
//   MyAdvertising::main->ShowRewardedAds([this](bool watched) { if (watched) Grant(); });
//
// The first readiness query answers 0 and starts a load; OnLoadedAds says when to ask again.
//
// Start-up (a routine from Start): check the connection (a web GET of `connectionCheckUrl`; every
// 20 s again until it answers; without an address nothing is fetched and advertising stays off;
// kNoCheck skips the check, for the sandbox network on this machine), wait 2 s, obtain the client (`obtainClient`), initialize it until it
// succeeds, load an interstitial until one loads, then add the console action "Show Video Ads" and
// start the interstitial rule. Until the client exists every query answers 0 and every show
// answers false at once. All waits are game time.
#include <functional>
#include <memory>
#include <string>

#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "services/AdProvider.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

enum class AdType { Regular = 1, Rewarded = 2, Banner = 4 };  // Banner is declared, never served

class MyAdvertising : public ComponentAssistant<MyAdvertising> {
 public:
  static constexpr const char* kShowVideoAdsAction = "Show Video Ads";
  static constexpr const char* kAdsPageTag = "Ads";
  static constexpr double kConnectionRetrySeconds = 20;
  static constexpr double kClientDelaySeconds = 2;    // after the connection check
  static constexpr double kAnswerCheckSeconds = 2;    // how often start-up looks for an answer
  static constexpr double kConnectionPollSeconds = 0.1;
  static constexpr int kConnectionTimeoutSeconds = 10;  // counted by the request itself, in real time
  static constexpr const char* kNoCheck = "off";  // no check: the device counts as online

  // The address new instances check: the studio's (content/config/studio.json) unless set before the
  // scene is built; "" means no connection, kNoCheck none needed.
  static void SetConnectionCheckUrl(std::string url);
  static const std::string& ConnectionCheckUrl();

  // Interstitial opportunities counted since the last interstitial; the chip store adds 1 each
  // time it is created.
  static inline int CallNonRewardAds = 0;

  // While it answers true an "Ads" page shows no interstitial and the count waits for the next
  // one; set by the scene (a help running, a young profile).
  static inline std::function<bool()> holdInterstitials;
  // Raised with true when an advertisement of either kind covers the screen, with false when it is
  // gone: nothing else opens over it meanwhile.
  static inline engine::Notification<bool> onCoverScreen;

  // Raised whenever an advertisement of that kind has finished loading.
  engine::Notification<AdType> OnLoadedAds;

  // --- configuration (the scene's) ---
  std::string connectionCheckUrl = ConnectionCheckUrl();
  // Obtains the platform's client; start-up calls it once, after the connection check.
  std::function<std::unique_ptr<AdProvider>()> obtainClient;

  // --- state ---
  std::unique_ptr<AdProvider> googleAds;  // absent until start-up has obtained it
  bool isRewardAdLoading = false;         // a load started by CountOfReadyAds is running
  bool isNonRewardAdLoading = false;

  MyAdvertising();
  ~MyAdvertising() override;

  // 1 when an advertisement of the kind is ready, else 0; with none ready and none loading, starts
  // a load whose success raises OnLoadedAds.
  int CountOfReadyAds(AdType type);
  // `reward` (may be empty) is called once: true only when the viewer watched to the end; false when
  // the advertisement was skipped, failed or none was ready (then at once). A new load follows.
  void ShowRewardedAds(std::function<void(bool)> reward);
  // `reward` (may be empty): true when the interstitial closed, false at once when none was ready.
  void ShowNonRewardedAds(std::function<void(bool)> reward);
  // `onFinish` (may be empty) gets the success of the load; false at once without a client or while
  // a load started by CountOfReadyAds runs.
  void LoadRewardAds(std::function<void(bool)> onFinish);
  void LoadNonRewardAds(std::function<void(bool)> onFinish);

  // Start-up has finished: the console action exists and "Ads" pages may show interstitials.
  bool IsReady() const { return ready_; }
  // An advertisement shown by this gateway is still on the screen.
  bool IsShowingAds() const { return showing_ > 0; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Answer {
    bool done = false;
    bool success = false;
    std::string error;
  };

  engine::Routine StartUp();
  engine::Routine CheckConnection(bool& online);
  engine::Routine AwaitAnswer(std::shared_ptr<Answer> answer);
  AdUnit* UnitOf(AdType type) const;
  void RequestLoad(AdType type, AdUnit& unit, std::function<void(bool)> onFinish);
  void OnPageShown(const UIAssistant::Page& page);

  void Cover(bool covered);

  bool ready_ = false;
  int showing_ = 0;
  engine::Subscription pageShown_;
};

}  // namespace chipmerge
