// The lucky wheel: prizes drawn by weight, the wheel landing on the drawn slot and paying only then,
// the ways of paying for a spin, and the two-hour token refill, also across a restart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "core/CurrentUser.h"
#include "engine/core/Random.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "rewards/SpinWheel.h"
#include "rewards/SpinWheelAssistant.h"
#include "rewards/SpinWhellItem.h"
#include "scenes/AdsLayout.h"
#include "scenes/PrizePages.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

using engine::DateTime;

TEST(SpinWheelDraw, ASlotWinsWhereTheDrawFallsInItsShareOfTheWeights) {
  std::vector<Reward> table(3);
  table[0].weight = 1;
  table[1].weight = 1;
  table[2].weight = 2;
  const struct {
    double r;
    size_t slot;
  } cases[] = {{0, 0}, {0.5, 0}, {1, 0}, {1.0001, 1}, {2, 1}, {2.5, 2}, {4, 2}, {4.0001, 2}};
  for (const auto& c : cases) EXPECT_EQ(SpinWheelAssistant::DrawSlot(table, c.r), c.slot) << "r = " << c.r;
}

class SpinWheelPage : public ::testing::Test {
 protected:
  SpinWheelPage() {
    SandboxAdProvider::SetFill(AdFill::Fill);
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      ads = scenes::BuildAdsLayout(e);
      ads.advertising->connectionCheckUrl = MyAdvertising::kNoCheck;
      e.CreateObject("TemporaryMoneyBooster").AddComponent<TemporaryMoneyBooster>();
      scenes::BuildSpinWheelPage(e, canvas, *scene.ui);
    };
    scene.StoredBoard(3);
  }

  void StartAt(DateTime now) {
    engine::DeviceClock::SetFixedStart(now);
    scene.Start();
    scene.Seconds(0.2);
  }
  void Open() {
    scene.ui->ShowPage(SpinWheelAssistant::kPage);
    scene.Seconds(1);
    wheel = scene.engine().FindObjectOfType<SpinWheel>();
    ASSERT_NE(wheel, nullptr);
  }
  int Count(ItemID item) { return CurrentUser::main->GetCount(item); }
  void SetCount(ItemID item, int count) {
    CurrentUser::main->SetCount(item, count);
    ItemCounter::RefreshAll();
  }
  // Runs frames while the wheel turns; false when it has not stopped within the time.
  bool UntilStopped(double seconds = 30) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (!wheel->spinnig) return true;
      scene.Seconds(1.0 / 60);
    }
    return !wheel->spinnig;
  }
  // The slot's place on the screen relative to the top mark, -180..180 degrees.
  float OffTop(int index) {
    float a = std::fmod(wheel->items.at(index)->transform().rotation(), 360.f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
  }

  BoardScene scene;
  scenes::AdsLayout ads;
  SpinWheel* wheel = nullptr;
};

TEST_F(SpinWheelPage, OverManySeededDrawsThePrizesFollowTheirWeights) {
  StartAt(kBoardStart);
  SpinWheelAssistant& assistant = *SpinWheelAssistant::main;
  ASSERT_EQ(assistant.rewards.size(), 8u);
  engine::Random::Seed(20261226);
  constexpr int kDraws = 40000;
  std::array<int, 8> wins{};
  for (int i = 0; i < kDraws; ++i) ++wins.at(static_cast<size_t>(assistant.EmitReward()->index));
  double total = 0;
  for (const Reward& r : assistant.rewards) total += r.weight;
  // Each share within four standard deviations of its binomial count (a chance of about 1 in
  // 16000 per slot that a fair draw falls outside).
  for (const Reward& r : assistant.rewards) {
    const double p = r.weight / total;
    const double sigma = std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(wins[static_cast<size_t>(r.index)], kDraws * p, 4 * sigma) << "slot " << r.index;
  }
}

TEST_F(SpinWheelPage, TheWheelStopsWithTheDrawnSlotUnderTheMarkAndPaysOnlyThen) {
  StartAt(kBoardStart);
  // Diamond prizes of different counts, so the payment names the slot that paid.
  for (Reward& r : SpinWheelAssistant::main->rewards) {
    r.item = ItemID::Diamond;
    r.count = 100 + r.index;
  }
  Open();
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::Seed(seed);
    SetCount(ItemID::Diamond, 5);  // exactly one paid spin
    ASSERT_TRUE(wheel->diamondSpinBtn->Click());
    EXPECT_EQ(Count(ItemID::Diamond), 0);
    EXPECT_FALSE(wheel->diamondSpinBtn->interactable);
    ASSERT_TRUE(wheel->spinnig);
    EXPECT_TRUE(UIAssistant::ProtectPreviousPage);
    const Reward prize = *wheel->drawnPrize();
    scene.Seconds(5);
    EXPECT_TRUE(wheel->spinnig);
    EXPECT_EQ(Count(ItemID::Diamond), 0) << "nothing is paid while the wheel turns";
    ASSERT_TRUE(UntilStopped());
    EXPECT_EQ(Count(ItemID::Diamond), prize.count);
    EXPECT_LE(std::fabs(OffTop(prize.index)), SpinWhellItem::kSectorDegrees / 2 + 0.01f);
    EXPECT_FALSE(UIAssistant::ProtectPreviousPage);
    scene.Seconds(1);
  }
}

TEST_F(SpinWheelPage, ASpinWithTooFewDiamondsOrWithoutATokenIsRefused) {
  StartAt(kBoardStart);
  Open();
  SetCount(ItemID::Diamond, 4);
  SetCount(ItemID::Spin, 0);
  EXPECT_FALSE(wheel->diamondSpinBtn->interactable);
  wheel->SpinForDiamonds();
  scene.Seconds(6);  // an advertisement is ready by now
  wheel->SpinForAds();
  EXPECT_FALSE(wheel->spinnig);
  EXPECT_FALSE(ads.page->IsShowing());
  EXPECT_EQ(Count(ItemID::Diamond), 4);
  EXPECT_EQ(CurrentUser::main->GetText("SpinWheelTasktime"), "") << "no spin, no refill timer";
}

TEST_F(SpinWheelPage, AnAdvertisementSpinTakesATokenOnlyWhenTheAdvertisementWasWatched) {
  StartAt(kBoardStart);
  Open();
  SetCount(ItemID::Spin, 2);
  scene.Seconds(6);
  SandboxAdProvider::SetFill(AdFill::Skip);
  ASSERT_TRUE(wheel->adsSpinBtn->Click());
  scene.Seconds(4);
  EXPECT_FALSE(wheel->spinnig);
  EXPECT_EQ(Count(ItemID::Spin), 2);

  SandboxAdProvider::SetFill(AdFill::Fill);
  scene.Seconds(3);
  ASSERT_TRUE(wheel->adsSpinBtn->Click());
  scene.Seconds(6);
  ads.page->Close();
  EXPECT_TRUE(wheel->spinnig);
  EXPECT_EQ(Count(ItemID::Spin), 1);
  EXPECT_TRUE(UntilStopped());
}

TEST_F(SpinWheelPage, TokensAreSetToFiveTwoHoursAfterTheFirstSpinAlsoAcrossARestart) {
  StartAt(kBoardStart);
  Open();
  SetCount(ItemID::Spin, 0);
  SetCount(ItemID::Diamond, 10);
  wheel->SpinForDiamonds();
  const std::string stored = CurrentUser::main->GetText("SpinWheelTasktime");
  const DateTime due = DateTime::FromTicksText(stored, engine::DateTimeKind::Utc).value();
  EXPECT_NEAR((due - kBoardStart.AddHours(2)).TotalSeconds(), 0, 5);  // two hours from the spin
  ASSERT_TRUE(UntilStopped());
  wheel->SpinForDiamonds();  // a second spin leaves the timer as it is
  EXPECT_EQ(CurrentUser::main->GetText("SpinWheelTasktime"), stored);
  ASSERT_TRUE(UntilStopped());

  // A minute before the refill nothing happens; a minute later the tokens are 5 (set, not added).
  scene.Quit();
  StartAt(due.AddMinutes(-1));
  SetCount(ItemID::Spin, 1);
  scene.Seconds(30);
  EXPECT_EQ(Count(ItemID::Spin), 1);
  scene.Seconds(40);
  EXPECT_EQ(Count(ItemID::Spin), 5);
  EXPECT_EQ(CurrentUser::main->GetText("SpinWheelTasktime"), "");

  // A refill that came while the game was closed is made on the first pass.
  SetCount(ItemID::Diamond, 5);
  Open();
  wheel->SpinForDiamonds();
  ASSERT_TRUE(UntilStopped());
  SetCount(ItemID::Spin, 0);
  scene.Quit();
  StartAt(due.AddHours(3));
  EXPECT_EQ(Count(ItemID::Spin), 5);
}

}  // namespace
}  // namespace chipmerge::testing
