// The reward popups over the board: what they show for an offer and what their plain collect pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_scene.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/UserUtils.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "lifecycle/MyGameManager.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RewardMultiplyer.h"
#include "scenes/AdsLayout.h"
#include "scenes/RewardPages.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "services/SandboxAdProvider.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

// The board with the reward pages and the sandbox advertising network; with the shell's start
// sequence too when `withShell`, so the profile assistant's offline-earnings routine gets going.
class PopupScene {
 public:
  explicit PopupScene(bool withShell) {
    SandboxAdProvider::SetFill(AdFill::Fill);
    scene.extend = [this, withShell](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      scenes::BuildAdsLayout(e).advertising->connectionCheckUrl = MyAdvertising::kNoCheck;
      pages = scenes::BuildRewardPages(canvas, *scene.ui);
      if (withShell) e.CreateObject("MyGameManager").AddComponent<MyGameManager>();
    };
    scene.StoredBoard(3);
  }
  std::string Page() { return scene.ui->GetCurrentPage()->name; }

  BoardScene scene;
  scenes::RewardPages pages;
};

class RewardPopups : public ::testing::Test, public PopupScene {
 protected:
  RewardPopups() : PopupScene(false) { scene.Start(); }

  // Clicks a popup button once its opening clip has ended.
  void Press(engine::Button* button) {
    scene.Seconds(1);
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }
};

TEST_F(RewardPopups, TheOfflinePopupShowsItsOfferAndCollectPaysThePlainAmountOnce) {
  const BigInteger before = CurrentUser::main->power();
  OfflineEarningPopup::SetReward(BigInteger(1000), 2, std::string("away for a while"));
  scene.Seconds(0.1);
  ASSERT_EQ(Page(), OfflineEarningPopup::kPage);
  OfflineEarningPopup& popup = *pages.offline;
  EXPECT_EQ(popup.multiplyLbl->text, "X 2");
  EXPECT_EQ(popup.addRewardCountLbl->text, "+" + BInterger::FormattedValue(BigInteger(1000), 3));
  EXPECT_EQ(popup.messageLbl->text, "away for a while");
  EXPECT_TRUE(popup.messageLbl->gameObject().activeSelf());
  EXPECT_TRUE(popup.showAdsBtn->gameObject().activeSelf());

  Press(popup.justOkBtn);
  Press(popup.closeBtn);  // the page is on its way out: nothing more is paid
  EXPECT_EQ(CurrentUser::main->power(), before + BigInteger(1000));
  scene.Seconds(1);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
}

TEST_F(RewardPopups, AMultiplierOfOneOffersNoAdvertisementAndAnItemRewardGoesBackToThePageBefore) {
  CurrentUser::main->SetCount(ItemID::Diamond, 5);
  RewardMultiplyer::SetReward(ItemID::Diamond, BigInteger(20), 1);
  scene.Seconds(0.1);
  ASSERT_EQ(Page(), RewardMultiplyer::kPage);
  RewardMultiplyer& popup = *pages.multiplyer;
  EXPECT_EQ(popup.multiplyLbl->text, "X 1");
  EXPECT_EQ(popup.addRewardCountLbl->text, "+0");
  EXPECT_FALSE(popup.showAdsBtn->gameObject().activeSelf());

  Press(popup.closeBtn);
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 25);
  scene.Seconds(1);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
}

TEST_F(RewardPopups, WithoutAMessageTheOfflinePopupHidesItsMessageLine) {
  OfflineEarningPopup::SetReward(BigInteger(50), 2, std::nullopt);
  scene.Seconds(0.1);
  EXPECT_FALSE(pages.offline->messageLbl->gameObject().activeSelf());
}

// The offline earnings as the game offers them: the profile left three hours ago by a board that
// earns, the shell's start sequence and the offline-earnings routine of the profile assistant.
class OfflineOffer : public ::testing::Test, public PopupScene {
 protected:
  OfflineOffer() : PopupScene(true) {
    scene.StoredChip(0, 3);
    scene.StoredText("PausedTime", kBoardStart.AddHours(-3).ToTicksText());
  }

  // Starts the game and gives its offline-earnings routine the time to make an offer.
  void StartGame() {
    scene.Start();
    scene.Seconds(4);
  }
  BigInteger TwoHours() { return scene.manager->totalPower * 7200; }
  void Collect() {
    scene.Seconds(1);  // the opening clip
    ASSERT_TRUE(pages.offline->justOkBtn->Click());
  }
};

TEST_F(OfflineOffer, LeavingWithTheOfferOpenKeepsItAndTheTimeAwayIsOfferedAfterIt) {
  StartGame();
  ASSERT_EQ(Page(), OfflineEarningPopup::kPage);
  const BigInteger offer = TwoHours();
  ASSERT_GT(offer, BigInteger(0));
  EXPECT_EQ(OfflineEarningPopup::RewardCount, offer);

  scene.engine().SetPaused(true);
  scene.Seconds(120);
  scene.engine().SetPaused(false);
  scene.Seconds(5);
  EXPECT_EQ(Page(), OfflineEarningPopup::kPage);
  EXPECT_EQ(OfflineEarningPopup::RewardCount, offer);
  EXPECT_EQ(pages.offline->rewardCount->text, BInterger::FormattedValue(offer, 3));

  const BigInteger before = CurrentUser::main->power();
  Collect();
  EXPECT_EQ(CurrentUser::main->power(), before + offer);
  // Then the minutes away behind the open offer, once the board is back.
  scene.Seconds(3);
  ASSERT_EQ(Page(), OfflineEarningPopup::kPage);
  EXPECT_GT(OfflineEarningPopup::RewardCount, scene.manager->totalPower * 120);
  EXPECT_LT(OfflineEarningPopup::RewardCount, scene.manager->totalPower * 180);
}

TEST_F(OfflineOffer, AGameEndedWithTheOfferOpenOffersItAgainUntilItIsCollected) {
  const struct {
    const char* name;
    bool killed;
    double awaySeconds;
  } cases[] = {{"killed", true, 0}, {"closed", false, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    ASSERT_EQ(Page(), OfflineEarningPopup::kPage);
    const BigInteger offer = TwoHours();
    scene.Seconds(ProfileAssistant::kAutoSaveSeconds + 1);  // the progress reached the disk meanwhile
    if (c.killed)
      scene.Kill();
    else
      scene.Quit();
    engine::DeviceClock::Advance(c.awaySeconds);

    StartGame();
    ASSERT_EQ(Page(), OfflineEarningPopup::kPage);
    // The same two hours (closed, the time away adds up to more than the cap).
    EXPECT_EQ(OfflineEarningPopup::RewardCount, offer);
    const BigInteger before = CurrentUser::main->power();
    Collect();
    EXPECT_EQ(CurrentUser::main->power(), before + offer);

    // Collected: the next start, right away, offers nothing.
    scene.Quit();
    StartGame();
    EXPECT_EQ(Page(), UIAssistant::kFieldPage);
    // The next case leaves three hours before it starts.
    scene.Quit();
    std::unique_ptr<CurrentUser> left = UserUtils::ReadProfileFromDevice();
    left->SetText("PausedTime", engine::DeviceClock::UtcNow().AddHours(-3).ToTicksText());
    left->Save();
  }
}

}  // namespace
}  // namespace chipmerge::testing
