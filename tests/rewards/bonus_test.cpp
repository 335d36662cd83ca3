// The bonus carrier over the board and the two power offers, on the board scene with the sandbox
// advertising network, driven by the engine's fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "boosters/AdsBooster.h"
#include "core/BInterger.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/DiamondToPower.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RealTimeBonusManager.h"
#include "rewards/RewardMultiplyer.h"
#include "rewards/TimeWrapPower.h"
#include "scenes/AdsLayout.h"
#include "scenes/BonusPages.h"
#include "scenes/RewardPages.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "shell/HelpManager.h"

namespace chipmerge::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

class BonusTest : public ::testing::Test {
 protected:
  BonusTest() {
    engine::Random::Seed(20261223);
    SandboxAdProvider::SetFill(AdFill::Fill);
    HelpManager::IsHelping = false;
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      ads = scenes::BuildAdsLayout(e);
      ads.advertising->connectionCheckUrl = MyAdvertising::kNoCheck;  // the device counts as online
      carrier = scenes::BuildBonusCarrier(canvas.transform().Find("FieldPanel")->gameObject());
      offers = scenes::BuildBonusOffers(canvas, *scene.ui);
      e.CreateObject("AdsBooster").AddComponent<AdsBooster>();
    };
  }
  ~BonusTest() override {
    SandboxAdProvider::SetFill(AdFill::Fill);
    HelpManager::IsHelping = false;
    MyGameAssistant::CanPopup = false;
  }

  // A board whose highest level is `level`, with a level-3 and a level-5 chip earning.
  void StartAt(int level) {
    scene.StoredBoard(level);
    scene.StoredChip(0, 3);
    scene.StoredChip(1, 5);
    // With a money rate, the advertisement money booster runs on from an earlier run.
    if (moneyRate > 0)
      scene.StoredText("moneybusterTasktime", (kBoardStart + engine::TimeSpan(1, 0, 0)).ToTicksText());
    scene.Start();
    scene.manager->RefreshTotalPower();
    ItemCounter::RefreshAll();
    ASSERT_GT(scene.manager->totalPower, BigInteger(0));
  }

  double Now() { return scene.engine().time().time; }
  bool Shown() const { return carrier.carrier->activeSelf(); }
  RealTimeBonusManager& bonus() { return *carrier.manager; }
  CurrentUser& user() { return *CurrentUser::main; }
  std::vector<int> Queued() { return scene.BoardRecord().value_or(ChipManager::SaveData{}).purchasedItem; }

  // Frames until a carrier is launched: the game time of its launch, or none within `seconds`.
  std::optional<double> NextLaunch(double seconds) {
    const double end = Now() + seconds;
    bool was = Shown();
    while (Now() < end) {
      scene.engine().RunFrame();
      const bool is = Shown();
      if (is && !was) return Now();
      was = is;
    }
    return std::nullopt;
  }
  // Lets carriers pass until one offers the kind of reward asked for.
  std::optional<double> LaunchOffering(bool power) {
    for (int tries = 0; tries < 12; ++tries) {
      const std::optional<double> launch = NextLaunch(30);  // the long pause included
      if (!launch || bonus().isPowerReward == power) return launch;
    }
    return std::nullopt;
  }

  enum class Viewer { Watches, PressesSkip, LeavesEarly };
  // Plays out the advertisement the press opened.
  void View(Viewer viewer) {
    SandboxAdPage& page = *ads.page;
    ASSERT_TRUE(page.IsShowing());
    switch (viewer) {
      case Viewer::Watches:
        scene.Seconds(page.rewardSeconds + 0.1);
        ASSERT_TRUE(page.close->Click());
        break;
      case Viewer::PressesSkip:
        scene.Seconds(1);
        ASSERT_TRUE(page.skip->Click());
        break;
      case Viewer::LeavesEarly:
        scene.Seconds(page.leaveEarlySeconds + 0.1);
        break;
    }
    EXPECT_FALSE(page.IsShowing());
  }

  float moneyRate = 0;  // 0.5: the advertisement money booster runs
  BoardScene scene;
  scenes::AdsLayout ads;
  scenes::BonusCarrier carrier;
  scenes::BonusOffers offers;
};

// The routine on the board keeps the timetable (tests/rewards/bonus_carrier_schedule_test.cpp has
// every step of it), on short intervals so that it runs in seconds: no carrier below level 4,
// one soon after it, the pause after a carrier left alone and the long one after a pressed one
// (which outlasts the viewing and the next advertisement's load).
TEST_F(BonusTest, TheCarrierRoutineKeepsTheTimetableOnTheBoard) {
  StartAt(3);
  bonus().intervalTime = 4;
  bonus().moveTime = 2;
  EXPECT_FALSE(NextLaunch(30)) << "a carrier came at level 3";
  // Everything else of the gate holds, so the level alone held it back.
  EXPECT_TRUE(MyGameAssistant::CanPopup);
  ads.advertising->CountOfReadyAds(AdType::Rewarded);  // nobody asked yet: this starts the load
  scene.Seconds(SandboxAdProvider::kLoadSeconds + 0.1);
  EXPECT_EQ(ads.advertising->CountOfReadyAds(AdType::Rewarded), 1);

  scene.manager->lastLevel = 4;
  // The level is looked at every 5 s, then comes the first pause of at most 1.2 intervals.
  ASSERT_TRUE(NextLaunch(5 + 4.8 + 0.5)) << "no carrier once level 4 was reached";

  struct Case {
    const char* name;
    bool press;
    double minPause, maxPause;  // from the end of the crossing to the next launch
  } cases[] = {
      {"left alone", false, 4, 4.8},
      {"pressed", true, 12 + 4, 12 + 4.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double crossingEnd = Now() + bonus().moveTime;
    if (c.press) {
      ASSERT_TRUE(carrier.carrier->GetComponent<engine::Button>()->Click());
      EXPECT_FALSE(Shown()) << "a pressed carrier stays in view";
      EXPECT_TRUE(bonus().isShowAd);
      View(Viewer::Watches);
    } else {
      scene.Seconds(bonus().moveTime - 0.5);
      EXPECT_TRUE(Shown()) << "the carrier left before its crossing ended";
      EXPECT_TRUE(bonus().IsFlying());
    }
    const std::optional<double> next = NextLaunch(20);
    ASSERT_TRUE(next);
    EXPECT_GE(*next - crossingEnd, c.minPause - kFrame);
    EXPECT_LE(*next - crossingEnd, c.maxPause + 2 * kFrame);
  }
}

TEST_F(BonusTest, NoCarrierSetsOffBehindAnOpenRewardPopup) {
  scenes::RewardPages popups;
  const auto buildBonus = scene.extend;
  scene.extend = [&](engine::Engine& e, engine::GameObject& canvas) {
    buildBonus(e, canvas);
    popups = scenes::BuildRewardPages(canvas, *scene.ui);
  };
  StartAt(4);
  // Short intervals, as above, so that the waits below last seconds.
  bonus().intervalTime = 4;
  bonus().moveTime = 2;
  const std::vector<std::pair<std::function<void()>, engine::Button*>> cases{
      {[] { OfflineEarningPopup::SetReward(BigInteger(1000), 2, std::nullopt); }, popups.offline->justOkBtn},
      {[] { RewardMultiplyer::SetReward(ItemID::Diamond, BigInteger(5), 2); }, popups.multiplyer->justOkBtn},
  };
  for (const auto& [open, collect] : cases) {
    open();
    // Longer than the level check, a crossing under way and the longest pause.
    EXPECT_FALSE(NextLaunch(5 + bonus().moveTime + 4.8 + 1)) << "a carrier set off behind the popup";
    ASSERT_TRUE(collect->Click());
    EXPECT_TRUE(NextLaunch(4.8 + 5 + 1)) << "no carrier once the popup was collected";
  }
}

TEST_F(BonusTest, OnlyAWatchedAdvertisementPaysAndThePressedCarrierGoesEitherWay) {
  struct Case {
    const char* name;
    AdFill fill;
    Viewer viewer;
    bool power;  // the reward offered
    bool pays;
  } cases[] = {
      {"power, watched", AdFill::Fill, Viewer::Watches, true, true},
      {"chips, watched", AdFill::Fill, Viewer::Watches, false, true},
      {"power, skipped by the viewer", AdFill::Fill, Viewer::PressesSkip, true, false},
      {"chips, the network's viewer leaves early", AdFill::Skip, Viewer::LeavesEarly, false, false},
  };
  StartAt(4);
  // Short intervals bring the carriers quickly, and a pressed one's long rest (16 s) outlasts the viewing.
  bonus().intervalTime = 4;
  bonus().moveTime = 2;
  // Chips at a drop level of 0 still come at level 1 or more.
  scene.manager->curLevelInfo.spawnChipLevel = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxAdProvider::SetFill(AdFill::Fill);
    ASSERT_TRUE(LaunchOffering(c.power));
    const BigInteger reward = bonus().reward;
    const int chips = bonus().rewardChipCount;
    if (c.power) {
      EXPECT_EQ(reward, scene.manager->totalPower * 600);
      EXPECT_EQ(carrier.manager->rewardCountLbl->text, BInterger::FormattedValue(reward, 3));
    } else {
      EXPECT_TRUE(chips == 3 || chips == 4) << chips;
    }
    const BigInteger power = user().power();
    const std::vector<int> queued = Queued();

    SandboxAdProvider::SetFill(c.fill);
    ASSERT_TRUE(carrier.carrier->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Shown());
    View(c.viewer);
    scene.Seconds(2);  // the reward's flight to the power display
    EXPECT_FALSE(Shown()) << "the pressed carrier came back";

    const BigInteger paid = user().power() - power;
    std::vector<int> added = Queued();
    added.erase(added.begin(), added.begin() + static_cast<long>(std::min(added.size(), queued.size())));
    if (!c.pays) {
      EXPECT_EQ(paid, BigInteger(0));
      EXPECT_TRUE(added.empty());
    } else if (c.power) {
      EXPECT_EQ(paid, reward);
      EXPECT_TRUE(added.empty());
    } else {
      EXPECT_EQ(paid, BigInteger(0));
      ASSERT_EQ(static_cast<int>(added.size()), chips);
      for (int level : added) {
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 2);
        EXPECT_EQ(level, added.front()) << "one reward, one level";
      }
    }
  }
}

TEST(BonusChipLevel, IsTheDropLevelPlusTheBonusKeptWithinTheStoreLevels) {
  struct Case {
    int spawn, bonus, max, level;
  } cases[] = {
      {0, 0, 10, 1},  // never below level 1
      {0, 2, 10, 2},
      {3, 1, 10, 4},
      {5, 2, 6, 6},   // never above the highest advertisement level
      {6, 0, 6, 6},
      {2, 2, 0, 1},   // a table without levels still gives level 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(RealTimeBonusManager::RewardChipLevel(c.spawn, c.bonus, c.max), c.level)
        << c.spawn << " + " << c.bonus << " up to " << c.max;
}

TEST_F(BonusTest, TheTimeWarpPaysBoostedIncomeAndThePowerPackBaseIncome) {
  moneyRate = 0.5f;
  StartAt(4);
  const BigInteger base = scene.manager->totalPower;
  const BigInteger boosted = scene.manager->timeWarpPowerPerSec;
  ASSERT_EQ(boosted, base * 3 / 2);
  user()[ItemID::Diamond] = 100;

  scene.ui->ShowPage(scenes::kPowerOffersPage, true);
  scene.Seconds(0.5);
  TimeWrapPower& warp = *offers.timeWarp;
  DiamondToPower& pack = *offers.powerPack;
  EXPECT_EQ(warp.power, boosted * 3600 * scenes::kTimeWarpHours);
  EXPECT_EQ(warp.priceLbl->text, std::to_string(scenes::kTimeWarpDiamonds));
  EXPECT_EQ(warp.rewardCountLbl->text, "+" + BInterger::FormattedValue(warp.power, 3));
  EXPECT_EQ(pack.rewardPower, base * 3600 * scenes::kPowerPackHours);
  EXPECT_EQ(pack.costLbl->text, std::to_string(scenes::kPowerPackDiamonds));
  EXPECT_EQ(pack.powerLbl->text, BInterger::FormattedValue(pack.rewardPower, 3));

  BigInteger power = user().power();
  ASSERT_TRUE(warp.buyBtn->Click());
  EXPECT_EQ(user().GetCount(ItemID::Diamond), 100 - scenes::kTimeWarpDiamonds);
  EXPECT_EQ(user().power(), power + warp.power);

  power = user().power();
  ASSERT_TRUE(pack.buyBtn->Click());
  EXPECT_EQ(user().GetCount(ItemID::Diamond), 100 - scenes::kTimeWarpDiamonds - scenes::kPowerPackDiamonds);
  EXPECT_EQ(user().power(), power + pack.rewardPower);
  scene.Seconds(1);
  EXPECT_EQ(user().power(), power + pack.rewardPower) << "a flying icon paid again on arrival";
}

TEST_F(BonusTest, AnOfferTheDiamondsDoNotCoverDoesNothing) {
  StartAt(4);
  scene.ui->ShowPage(scenes::kPowerOffersPage, true);
  scene.Seconds(0.5);
  struct Case {
    const char* name;
    int price;
    std::function<void()> buy;
    const BigInteger* amount;
  } cases[] = {
      {"time warp", scenes::kTimeWarpDiamonds, [this] { offers.timeWarp->Buy(); }, &offers.timeWarp->power},
      {"power pack", scenes::kPowerPackDiamonds, [this] { offers.powerPack->Buy(); }, &offers.powerPack->rewardPower},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(*c.amount, BigInteger(0));
    for (int diamonds : {0, c.price - 1, c.price}) {
      user()[ItemID::Diamond] = diamonds;
      ItemCounter::RefreshAll();
      const BigInteger power = user().power();
      c.buy();
      const bool covered = diamonds >= c.price;
      EXPECT_EQ(user().GetCount(ItemID::Diamond), covered ? 0 : diamonds) << diamonds;
      EXPECT_EQ(user().power(), covered ? power + *c.amount : power) << diamonds;
    }
  }
  // Each button follows what the diamonds cover.
  for (const auto& [name, price, button] : {std::tuple{"time warp", scenes::kTimeWarpDiamonds, offers.timeWarp->buyBtn},
                                            std::tuple{"power pack", scenes::kPowerPackDiamonds, offers.powerPack->buyBtn}}) {
    SCOPED_TRACE(name);
    for (int diamonds : {price - 1, price}) {
      user()[ItemID::Diamond] = diamonds;
      ItemCounter::RefreshAll();
      EXPECT_EQ(button->interactable, diamonds >= price) << diamonds;
    }
  }
}

}  // namespace
}  // namespace chipmerge::testing
