/*
 * Brings up the advertising client in a coroutine, then answers queries about loaded
 * advertisements and requests to show one. Start launches StartUp, whose stages follow one another
 * strictly; client callbacks write into a shared Answer that the routine polls. Loads end in the
 * handler built by RequestLoad, and shows are bracketed by Cover, so listeners hear when the
 * screen is taken and given back. The loading flags and the static interstitial counter are state
 * these paths share.
 */
#include "services/MyAdvertising.h"

#include <chrono>
#include <utility>

#include "core/DebugPanel.h"
#include "core/Project.h"
#include "core/Reference.h"
#include "core/StudioConfig.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"

namespace chipmerge {

namespace {

std::string& CheckUrlSetting() {
  // Read from the studio's configuration on first use, so a setter called earlier than that still
  // wins: the static is filled first and then overwritten. Instances copy the value when
  // constructed, so a later change does not reach them.
  static std::string url = StudioConfig::Current().connectionCheckUrl;
  return url;
}

// The scene's interstitial interval; the shipped default while the scene has no Project.
int InterstitialInterval() {
  constexpr int kShippedDefault = 3;
  return Project::main ? Project::main->ShowInterialAdCount : kShippedDefault;
}

}  // namespace

void MyAdvertising::SetConnectionCheckUrl(std::string url) { CheckUrlSetting() = std::move(url); }
const std::string& MyAdvertising::ConnectionCheckUrl() { return CheckUrlSetting(); }

MyAdvertising::MyAdvertising() {
  // "Ready Rewarded Ad" reads whichever instance is current; asking may start a load, as any query does.
  Reference::Hooks::readyRewardedAds = [] {
    MyAdvertising* ads = MyAdvertising::main;
    return ads ? ads->CountOfReadyAds(AdType::Rewarded) : 0;
  };
}

// The client goes first: it drops its pending answers, which point back here.
MyAdvertising::~MyAdvertising() { googleAds.reset(); }

void MyAdvertising::Start() { StartRoutine(StartUp()); }

void MyAdvertising::OnDestroy() {
  pageShown_.Reset();
  googleAds.reset();
}

// ---------------------------------------------------------------- start-up

engine::Routine MyAdvertising::CheckConnection(bool& online) {
  online = false;
  if (connectionCheckUrl == kNoCheck) {
    online = true;
    co_return;
  }
  engine::WebRequestOptions options;
  options.connectTimeout = std::chrono::seconds(kConnectionTimeoutSeconds);
  options.totalTimeout = std::chrono::seconds(kConnectionTimeoutSeconds);
  options.maxResponseBytes = 64 * 1024;  // only the answer's arrival matters
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(connectionCheckUrl, options);
  // The request ends by itself within its timeout; the frame clock may run far faster than real time.
  while (!request->isDone()) co_await engine::WaitForSeconds(kConnectionPollSeconds);
  // An error status counts as offline although a server answered; the log then gives the status,
  // since the error text is empty in that case.
  online = request->error().empty() && !request->isHttpError();
  if (!online) {
    const std::string why = request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                     : request->error();
    engine::Log::Info("MyAdvertising: no connection (" + connectionCheckUrl + ": " + why + ")");
  }
}

// Returns at once when the answer is already there; otherwise an answer that comes after 0.5 s is
// acted on at 2 s. The shared pointer is taken by value to keep the Answer alive across the
// suspensions.
engine::Routine MyAdvertising::AwaitAnswer(std::shared_ptr<Answer> answer) {
  while (!answer->done) co_await engine::WaitForSeconds(kAnswerCheckSeconds);
}

engine::Routine MyAdvertising::StartUp() {
  if (connectionCheckUrl.empty()) {
    // Nothing names a check, so nothing is fetched: as without a connection, no advertisement starts.
    engine::Log::Info("MyAdvertising: no connection check address; advertising stays off");
    co_return;
  }
  bool online = false;
  while (true) {
    co_await CheckConnection(online);
    if (online) break;
    co_await engine::WaitForSeconds(kConnectionRetrySeconds);
  }
  co_await engine::WaitForSeconds(kClientDelaySeconds);

  googleAds = obtainClient ? obtainClient() : nullptr;
  if (!googleAds) {
    engine::Log::Warning("MyAdvertising: this build has no advertising client; no advertisement will show");
    co_return;
  }

  while (true) {
    // Each attempt gets its own Answer, so a late callback from an earlier one cannot complete
    // this wait. The callback holds the Answer and not the component, so it stays valid if the
    // routine is dropped.
    auto answer = std::make_shared<Answer>();
    AdAnswer onInit = [answer](bool success, const std::string& error) {
      *answer = {true, success, error};
    };
    googleAds->Initialize(std::move(onInit));
    co_await AwaitAnswer(answer);
    if (answer->success) break;
    engine::Log::Warning("Failed to init " + answer->error);
    // A client that answers at once must not spin this routine within one frame.
    co_await engine::WaitForSeconds(kAnswerCheckSeconds);
  }
  engine::Log::Info("Advertesment platfrom is ready to be used.");

  while (true) {
    auto answer = std::make_shared<Answer>();
    std::function<void(bool)> onLoad = [answer](bool success) { *answer = {true, success, {}}; };
    // With a load from CountOfReadyAds already running this answers false at once, and the loop
    // asks again 2 s later. Until one load succeeds, the console action and the interstitial rule
    // below stay out of reach.
    LoadNonRewardAds(std::move(onLoad));
    co_await AwaitAnswer(answer);
    engine::Log::Info(answer->success ? " NonRewarded Load Success " : " NonRewarded Load Failed ");
    if (answer->success) break;
    co_await engine::WaitForSeconds(kAnswerCheckSeconds);
  }

  DebugPanel::AddDelegate(kShowVideoAdsAction, [] {
    if (MyAdvertising* ads = MyAdvertising::main) ads->ShowRewardedAds(nullptr);
  });
  pageShown_ = engine::Subscription(UIAssistant::onShowPage, [this](const UIAssistant::Page& page) { OnPageShown(page); });
  ready_ = true;
}

// ---------------------------------------------------------------- queries, loads and shows

AdUnit* MyAdvertising::UnitOf(AdType type) const {
  if (!googleAds) return nullptr;
  if (type == AdType::Rewarded) return googleAds->rewardedAds();
  if (type == AdType::Regular) return googleAds->nonRewardedAds();
  return nullptr;
}

int MyAdvertising::CountOfReadyAds(AdType type) {
  // Other kinds must leave here, because the flag choice below takes whatever is not Rewarded for
  // Regular.
  if (type != AdType::Rewarded && type != AdType::Regular) return 0;
  AdUnit* unit = UnitOf(type);
  if (!unit) return 0;
  if (unit->IsReady()) return 1;
  bool& loading = type == AdType::Rewarded ? isRewardAdLoading : isNonRewardAdLoading;
  if (loading) return 0;
  // Set before the request: a client may answer inside Load, and the answer clears the flag. Set
  // afterwards, it would stay true with nothing running and block further loads of this kind.
  loading = true;
  RequestLoad(type, *unit, nullptr);
  return 0;
}

void MyAdvertising::RequestLoad(AdType type, AdUnit& unit, std::function<void(bool)> onFinish) {
  // Listeners of OnLoadedAds hear of a success before the caller's onFinish does, and the loading
  // flag falls last, after both.
  AdAnswer answer = [this, type, onFinish = std::move(onFinish)](bool success, const std::string& error) {
    const bool rewarded = type == AdType::Rewarded;
    if (success) {
      OnLoadedAds.Invoke(type);
      engine::Log::Info(rewarded ? "LoadRewardAds loaded" : "Load Non-RewardAds loaded");
    } else {
      engine::Log::Warning((rewarded ? "Failed to LoadRewardAds : " : "Failed to Non-RewardAds : ") + error);
    }
    if (onFinish) onFinish(success);
    (rewarded ? isRewardAdLoading : isNonRewardAdLoading) = false;
  };
  unit.Load(std::move(answer));
}

void MyAdvertising::LoadRewardAds(std::function<void(bool)> onFinish) {
  AdUnit* unit = UnitOf(AdType::Rewarded);
  if (!unit || isRewardAdLoading) {
    if (onFinish) onFinish(false);
    return;
  }
  RequestLoad(AdType::Rewarded, *unit, std::move(onFinish));
}

void MyAdvertising::LoadNonRewardAds(std::function<void(bool)> onFinish) {
  AdUnit* unit = UnitOf(AdType::Regular);
  if (!unit || isNonRewardAdLoading) {
    if (onFinish) onFinish(false);
    return;
  }
  RequestLoad(AdType::Regular, *unit, std::move(onFinish));
}

void MyAdvertising::ShowRewardedAds(std::function<void(bool)> reward) {
  RewardedAdUnit* unit = googleAds ? googleAds->rewardedAds() : nullptr;
  if (unit && unit->IsReady()) {
    auto ended = [this, reward = std::move(reward)](AdShowResult result) {
      Cover(false);
      static constexpr const char* kNames[] = {"Failed", "Skipped", "Finished"};
      engine::Log::Info(std::string("Rewarded advertisement ended: ") + kNames[static_cast<int>(result)]);
      if (reward) reward(result == AdShowResult::Finished);
      LoadRewardAds(nullptr);
    };
    // Comes before Show because the client may end the advertisement inside that call; the other
    // way round the count would go 0, -1, 0 and listeners would hear false before true.
    Cover(true);
    unit->Show(std::move(ended));
    return;
  }
  if (reward) reward(false);
  LoadRewardAds(nullptr);
}

void MyAdvertising::ShowNonRewardedAds(std::function<void(bool)> reward) {
  InterstitialAdUnit* unit = googleAds ? googleAds->nonRewardedAds() : nullptr;
  if (unit && unit->IsReady()) {
    auto closed = [this, reward = std::move(reward)] {
      Cover(false);
      if (reward) reward(true);
      LoadNonRewardAds(nullptr);
    };
    Cover(true);
    unit->Show(std::move(closed));
    return;
  }
  if (reward) reward(false);
  LoadNonRewardAds(nullptr);
}

// ---------------------------------------------------------------- the interstitial rule

void MyAdvertising::Cover(bool covered) {
  // A count, changed before the event goes out, so a listener that asks IsShowingAds gets the new
  // state.
  showing_ += covered ? 1 : -1;
  onCoverScreen.Invoke(covered);
}

void MyAdvertising::OnPageShown(const UIAssistant::Page& page) {
  // With an interval of 3, counts 0 to 2 pass without an interstitial and the first tagged page at
  // 3 or more brings one. A hold returns before the reset, so the count survives it.
  if (CallNonRewardAds < InterstitialInterval() || !page.HasTag(kAdsPageTag)) return;
  if (holdInterstitials && holdInterstitials()) return;
  CallNonRewardAds = 0;
  ShowNonRewardedAds(nullptr);
}

}  // namespace chipmerge
