#include "services/MyAdvertising.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Reference.h"
#include "engine/ui/Button.h"
#include "services/RewardedAdBtn.h"
#include "services/AdsFixture.h"

namespace chipmerge {
namespace {

using testing::AdsTest;
using testing::StatusServer;

// What a caller of ShowRewardedAds saw: every answer, in order.
struct Rewards {
  std::vector<bool> answers;
  std::function<void(bool)> Callback() {
    return [this](bool watched) { answers.push_back(watched); };
  }
};

// ---------------------------------------------------------------- the connection check

TEST_F(AdsTest, WithoutAConnectionNothingIsReadyAndTheCheckIsRepeatedEvery20Seconds) {
  Build({.checkUrl = StatusServer::RefusedUrl()});
  ASSERT_TRUE(RunUntil([this] { return log.Count("no connection") >= 3; }, 70, true));
  const std::vector<double> times = log.TimesOf("no connection");
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], MyAdvertising::kConnectionRetrySeconds);
    EXPECT_LT(times[i] - times[i - 1], MyAdvertising::kConnectionRetrySeconds + 3);
  }
  EXPECT_EQ(ads->googleAds, nullptr);
  EXPECT_EQ(Ready(), 0);
  EXPECT_EQ(ads->CountOfReadyAds(AdType::Regular), 0);
  Rewards rewards;
  ads->ShowRewardedAds(rewards.Callback());
  EXPECT_EQ(rewards.answers, std::vector<bool>{false});  // at once
  bool closed = true;
  ads->ShowNonRewardedAds([&](bool shown) { closed = shown; });
  EXPECT_FALSE(closed);
}

// The studio names no check address by default: nothing is fetched, as without a connection.
TEST_F(AdsTest, WithoutACheckAddressNothingIsFetchedAndNoAdvertisementStarts) {
  Build({.checkUrl = ""});
  RunSeconds(MyAdvertising::kConnectionRetrySeconds * 2 + MyAdvertising::kClientDelaySeconds + 1);
  EXPECT_EQ(ads->googleAds, nullptr);
  EXPECT_FALSE(ads->IsReady());
  EXPECT_EQ(ads->CountOfReadyAds(AdType::Rewarded), 0);
  EXPECT_EQ(log.Count("no connection check address"), 1);
}

TEST_F(AdsTest, AnErrorStatusCountsAsOfflineAndTheFirstGoodAnswerStartsTheClient) {
  StatusServer server({503, 204});
  ASSERT_TRUE(server.ok());
  Build({.checkUrl = server.Url()});
  ASSERT_TRUE(RunUntil([this] { return log.Count("no connection") == 1; }, 15, true));
  EXPECT_EQ(log.Count("status 503"), 1);
  const double offline = engine.time().time;

  ASSERT_TRUE(RunUntil([this] { return ads->googleAds != nullptr; }, 30, true));
  EXPECT_EQ(server.requests(), 2);
  // 20 s until the second check, then 2 s before the client is obtained.
  EXPECT_GE(engine.time().time - offline, MyAdvertising::kConnectionRetrySeconds + MyAdvertising::kClientDelaySeconds);
  ASSERT_TRUE(RunUntil([this] { return ads->IsReady(); }, 15));
  EXPECT_EQ(log.Count("Advertesment platfrom is ready to be used."), 1);
  EXPECT_EQ(log.Count(" NonRewarded Load Success "), 1);
}

// ---------------------------------------------------------------- start-up of the client

// A client whose initialization fails a number of times before it works; it serves nothing.
class FlakyClient final : public AdProvider {
 public:
  explicit FlakyClient(int failures) : failures_(failures) {}
  void Initialize(AdAnswer onAnswer) override {
    ++attempts;
    if (attempts <= failures_)
      onAnswer(false, "no ad network in attempt " + std::to_string(attempts));
    else
      onAnswer(true, {});
  }
  RewardedAdUnit* rewardedAds() override { return nullptr; }
  InterstitialAdUnit* nonRewardedAds() override { return nullptr; }
  int attempts = 0;

 private:
  int failures_;
};

TEST_F(AdsTest, AFailedInitializationIsLoggedAndTriedAgainUntilItSucceeds) {
  Build({});
  FlakyClient* client = nullptr;
  ads->obtainClient = [&client]() -> std::unique_ptr<AdProvider> {
    auto made = std::make_unique<FlakyClient>(2);
    client = made.get();
    return made;
  };
  RunSeconds(MyAdvertising::kClientDelaySeconds + 0.1);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->attempts, 1);
  RunSeconds(10);
  EXPECT_EQ(client->attempts, 3);
  EXPECT_EQ(log.Count("Failed to init no ad network in attempt 1"), 1);
  EXPECT_EQ(log.Count("Failed to init no ad network in attempt 2"), 1);
  EXPECT_EQ(log.Count("Advertesment platfrom is ready to be used."), 1);
  // This client has no interstitials, so start-up keeps trying to load one and never finishes.
  EXPECT_GE(log.Count(" NonRewarded Load Failed "), 2);
  EXPECT_FALSE(ads->IsReady());
}

TEST_F(AdsTest, StartUpEndsWithTheConsoleActionAndNoRewardedAdvertisementLoaded) {
  Build({.console = true});
  RunSeconds(1);
  EXPECT_FALSE(DebugPanel::Run(MyAdvertising::kShowVideoAdsAction));  // not yet
  StartUp();
  EXPECT_EQ(ads->CountOfReadyAds(AdType::Regular), 1);
  EXPECT_FALSE(ads->googleAds->rewardedAds()->IsReady());  // loaded on demand only

  LoadRewarded();
  EXPECT_TRUE(DebugPanel::Run(MyAdvertising::kShowVideoAdsAction));
  EXPECT_TRUE(page->IsShowing());
  EXPECT_EQ(page->format(), AdFormat::Rewarded);
}

// ---------------------------------------------------------------- rewarded advertisements

TEST_F(AdsTest, TheFirstQueryAnswersNothingAndStartsALoadWhoseEndIsAnnounced) {
  Build({});
  StartUp();
  std::vector<AdType> loaded;
  ads->OnLoadedAds.Subscribe([&](AdType type) { loaded.push_back(type); });
  EXPECT_EQ(Reference::Get("Ready Rewarded Ad"), 0);  // the fact asks, and so starts the load
  EXPECT_TRUE(ads->isRewardAdLoading);
  EXPECT_EQ(Ready(), 0);
  RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);
  EXPECT_EQ(loaded, std::vector<AdType>{AdType::Rewarded});  // one load, however often it was asked
  EXPECT_FALSE(ads->isRewardAdLoading);
  EXPECT_EQ(Ready(), 1);
  EXPECT_EQ(Reference::Get("Ready Rewarded Ad"), 1);
}

TEST_F(AdsTest, OnlyAViewWatchedToTheEndRewards) {
  enum class Viewer { WatchesAndCloses, PressesSkip, LeavesEarly };
  struct Case {
    const char* name;
    AdFill fill;
    Viewer viewer;
    bool rewarded;
  } cases[] = {
      {"watched to the end", AdFill::Fill, Viewer::WatchesAndCloses, true},
      {"skipped by the viewer", AdFill::Fill, Viewer::PressesSkip, false},
      {"the network's viewer leaves early", AdFill::Skip, Viewer::LeavesEarly, false},
  };
  Build({});
  StartUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxAdProvider::SetFill(c.fill);
    LoadRewarded();
    Rewards rewards;
    ads->ShowRewardedAds(rewards.Callback());
    ASSERT_TRUE(page->IsShowing());
    EXPECT_FALSE(ads->googleAds->rewardedAds()->IsReady());  // the shown advertisement is used up
    RunSeconds(1);
    EXPECT_FALSE(Close()->Click());  // no way out but Skip while the countdown runs
    EXPECT_TRUE(rewards.answers.empty());
    switch (c.viewer) {
      case Viewer::WatchesAndCloses:
        RunSeconds(page->rewardSeconds);
        EXPECT_TRUE(Close()->Click());
        break;
      case Viewer::PressesSkip:
        EXPECT_TRUE(SkipButton()->Click());
        break;
      case Viewer::LeavesEarly:
        RunSeconds(page->leaveEarlySeconds);
        break;
    }
    EXPECT_FALSE(page->IsShowing());
    EXPECT_EQ(rewards.answers, std::vector<bool>{c.rewarded});
    // Every show is followed by a new load, so the next query finds one ready.
    RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);
    EXPECT_EQ(Ready(), 1);
    EXPECT_EQ(rewards.answers.size(), 1u);
  }
}

TEST_F(AdsTest, WithNothingReadyTheCallbackHearsFalseAtOnceAndALoadStarts) {
  Build({});
  StartUp();
  Rewards rewards;
  std::vector<AdType> loaded;
  ads->OnLoadedAds.Subscribe([&](AdType type) { loaded.push_back(type); });
  ads->ShowRewardedAds(rewards.Callback());
  EXPECT_EQ(rewards.answers, std::vector<bool>{false});
  EXPECT_FALSE(page->IsShowing());
  RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);
  EXPECT_EQ(loaded, std::vector<AdType>{AdType::Rewarded});
  EXPECT_EQ(log.Count("LoadRewardAds loaded"), 1);
  EXPECT_EQ(Ready(), 1);
}

// With a network that serves nothing: the client exists, yet every query answers 0 and every show false.
class EmptyNetwork : public AdsTest {
 protected:
  void BuildAndAsk(AdFill fill) {
    SandboxAdProvider::SetFill(fill);
    Build({});
    RunSeconds(MyAdvertising::kClientDelaySeconds + 1);
    ASSERT_NE(ads->googleAds, nullptr);
    EXPECT_EQ(Ready(), 0);  // starts a load
    RunSeconds(20);
    EXPECT_FALSE(ads->IsReady());  // start-up still waits for its first interstitial
    EXPECT_EQ(Ready(), 0);
    Rewards rewards;
    ads->ShowRewardedAds(rewards.Callback());
    EXPECT_EQ(rewards.answers, std::vector<bool>{false});
    EXPECT_FALSE(page->IsShowing());
    RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);
  }
};

TEST_F(EmptyNetwork, FailedLoadsAreLoggedAndTriedAgain) {
  BuildAndAsk(AdFill::Fail);
  EXPECT_GE(log.Count(" NonRewarded Load Failed "), 3);  // start-up tries again and again
  EXPECT_GE(log.Count("Failed to LoadRewardAds : sandbox network"), 2);  // every query loads again
  EXPECT_FALSE(ads->isRewardAdLoading);
}

TEST_F(EmptyNetwork, WithoutFillNothingIsEverAnswered) {
  BuildAndAsk(AdFill::None);
  EXPECT_EQ(log.Count(" NonRewarded Load"), 0);
  EXPECT_EQ(log.Count("LoadRewardAds"), 0);
  EXPECT_TRUE(ads->isRewardAdLoading);  // the query's load stays open, so no other one starts
}

// ---------------------------------------------------------------- the interstitial rule

TEST_F(AdsTest, AnInterstitialShowsOnAnAdsPageOnceEnoughOpportunitiesAreCounted) {
  Build({.pages = true});
  RunSeconds(0.5);
  MyAdvertising::CallNonRewardAds = 3;
  ui->ShowPage("Shop", true);
  EXPECT_FALSE(page->IsShowing());  // start-up has not finished: the rule is not yet listening
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 3);
  StartUp();

  MyAdvertising::CallNonRewardAds = 2;
  ui->ShowPage("Plain", true);
  ui->ShowPage("Shop", true);
  EXPECT_FALSE(page->IsShowing());  // too few
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 2);

  MyAdvertising::CallNonRewardAds = 5;
  ui->ShowPage("Plain", true);
  EXPECT_FALSE(page->IsShowing());  // not an "Ads" page
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 5);
  ui->ShowPage("Shop", true);
  ASSERT_TRUE(page->IsShowing());
  EXPECT_EQ(page->format(), AdFormat::Interstitial);
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 0);

  EXPECT_TRUE(Close()->Click());  // an interstitial may be closed at once
  EXPECT_FALSE(page->IsShowing());
  RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);
  EXPECT_EQ(ads->CountOfReadyAds(AdType::Regular), 1);  // the next one is loaded after every show
}

TEST_F(AdsTest, TheCounterIsResetOnlyWhenAnInterstitialIsRequested) {
  Build({.pages = true});
  StartUp();
  ads->ShowNonRewardedAds(nullptr);  // uses up the one start-up loaded
  ASSERT_TRUE(Close()->Click());
  MyAdvertising::CallNonRewardAds = 3;
  ui->ShowPage("Shop", true);  // requested, though none is ready
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 0);
  EXPECT_FALSE(page->IsShowing());
}

TEST_F(AdsTest, AHeldInterstitialWaitsForTheNextAdsPageAndCoversTheScreenWhileItShows) {
  Build({.pages = true});
  StartUp();
  bool held = true;
  MyAdvertising::holdInterstitials = [&held] { return held; };
  std::vector<bool> covered;
  engine::Subscription watch(MyAdvertising::onCoverScreen, [&covered](bool c) { covered.push_back(c); });
  MyAdvertising::CallNonRewardAds = 3;
  ui->ShowPage("Shop", true);
  EXPECT_FALSE(page->IsShowing());
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 3);  // kept for the next "Ads" page
  held = false;
  ui->ShowPage("Plain", true);
  ui->ShowPage("Shop", true);
  ASSERT_TRUE(page->IsShowing());
  EXPECT_EQ(MyAdvertising::CallNonRewardAds, 0);
  EXPECT_TRUE(ads->IsShowingAds());
  EXPECT_EQ(covered, std::vector<bool>{true});
  ASSERT_TRUE(Close()->Click());
  EXPECT_FALSE(ads->IsShowingAds());
  EXPECT_EQ(covered, (std::vector<bool>{true, false}));
}

TEST_F(AdsTest, ShowNonRewardedAdsTellsWhetherOneWasShown) {
  Build({});
  StartUp();
  std::vector<bool> answers;
  ads->ShowNonRewardedAds([&](bool shown) { answers.push_back(shown); });
  EXPECT_TRUE(answers.empty());  // until it closes
  RunSeconds(1);
  ASSERT_TRUE(Close()->Click());
  ads->ShowNonRewardedAds([&](bool shown) { answers.push_back(shown); });  // the next is still loading
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// ---------------------------------------------------------------- RewardedAdBtn

TEST_F(AdsTest, RewardedAdBtnFollowsWhetherARewardedAdvertisementIsReady) {
  Build({});
  StartUp();
  struct Offer {
    engine::GameObject* root;
    engine::GameObject* watch;  // shown while an advertisement is ready
    engine::GameObject* none;   // shown while none is
    engine::Button* button;
    bool isDeactiveOnBtn;
  };
  std::vector<Offer> offers;
  for (bool isDeactiveOnBtn : {true, false}) {
    engine::GameObject& root = engine.CreateObject(isDeactiveOnBtn ? "Strict" : "Lenient");
    root.SetActive(false);
    Offer offer{&root, &engine.CreateObject("WatchMark", &root.transform()),
                &engine.CreateObject("NoAdMark", &root.transform()), &root.AddComponent<engine::Button>(),
                isDeactiveOnBtn};
    auto& switcher = root.AddComponent<RewardedAdBtn>();
    switcher.activeOnHasAds = offer.watch;
    switcher.activeOnNoHasAds = offer.none;
    switcher.btn = offer.button;
    switcher.isDeactiveOnBtn = isDeactiveOnBtn;
    offers.push_back(offer);
  }
  auto expect = [&](bool ready, const char* when) {
    for (const Offer& offer : offers) {
      SCOPED_TRACE(std::string(when) + (offer.isDeactiveOnBtn ? ", switched off without" : ", always on"));
      EXPECT_EQ(offer.watch->activeSelf(), ready);
      EXPECT_EQ(offer.none->activeSelf(), !ready);
      EXPECT_EQ(offer.button->interactable, ready || !offer.isDeactiveOnBtn);
    }
  };

  for (const Offer& offer : offers) offer.root->SetActive(true);  // asks, which starts a load
  expect(false, "shown");
  RunSeconds(SandboxAdProvider::kLoadSeconds + 0.1);  // loaded: the notification makes it ask again
  expect(true, "loaded");

  ads->ShowRewardedAds(nullptr);
  ASSERT_TRUE(SkipButton()->Click());
  for (const Offer& offer : offers) {
    offer.root->SetActive(false);
    offer.root->SetActive(true);  // visible again: asks again
  }
  expect(false, "used up");

  // The gateway may go first; the switchers outlive it harmlessly.
  engine.Destroy(ads->gameObject());
  engine.Destroy(page->gameObject());
  engine.RunFrame();
  for (const Offer& offer : offers) {
    offer.root->SetActive(false);
    offer.root->SetActive(true);
  }
  expect(false, "without a gateway");
}

}  // namespace
}  // namespace chipmerge
