// The reward popups over the board: what they show for an offer and what their plain collect pays.
#include <gtest/gtest.h>

#include <string>

#include "board/board_scene.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RewardMultiplyer.h"
#include "scenes/AdsLayout.h"
#include "scenes/RewardPages.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "services/SandboxAdProvider.h"

namespace chipmerge::testing {
namespace {

// Builds the whole board with the reward pages on its canvas, so a test only sets a reward, lets
// frames run and reads the page that came up.
class RewardPopups : public ::testing::Test {
 protected:
  RewardPopups() {
    // The fill answer is static state of the provider, so it is set before the scene starts.
    SandboxAdProvider::SetFill(AdFill::Fill);
    // Has to be assigned before Start: `pages` is filled in this callback, and the tests
    // dereference its pointers right after construction.
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      scenes::BuildAdsLayout(e).advertising->connectionCheckUrl = "";
      pages = scenes::BuildRewardPages(canvas, *scene.ui);
    };
    scene.StoredBoard(3);
    scene.Start();
  }

  std::string Page() { return scene.ui->GetCurrentPage()->name; }
  // Clicks a popup button once its opening clip has ended.
  void Press(engine::Button* button) {
    scene.Seconds(1);
    // A failed assertion leaves only this helper: a null button is not invoked, but the calling
    // test runs on.
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }

  BoardScene scene;
  scenes::RewardPages pages;
};

TEST_F(RewardPopups, TheOfflinePopupShowsItsOfferAndCollectPaysThePlainAmountOnce) {
  // Read before the reward is set, so the payment is checked as a difference: 1000 once, neither
  // 2000 for the multiplier nor for the second press.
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
  // Not the 20 on offer. This +0 at X 1 and the +1000 of the offline offer at X 2 both fit reward
  // times (multiplier - 1), the extra on top of the plain amount.
  EXPECT_EQ(popup.addRewardCountLbl->text, "+0");
  EXPECT_FALSE(popup.showAdsBtn->gameObject().activeSelf());

  Press(popup.closeBtn);
  // 5 held plus the plain 20; here the close button pays, where the test above collects with the
  // OK button.
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 25);
  scene.Seconds(1);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
}

TEST_F(RewardPopups, WithoutAMessageTheOfflinePopupHidesItsMessageLine) {
  // The message is optional: nullopt hides the line, while a given text shows it.
  OfflineEarningPopup::SetReward(BigInteger(50), 2, std::nullopt);
  scene.Seconds(0.1);
  EXPECT_FALSE(pages.offline->messageLbl->gameObject().activeSelf());
}

}  // namespace
}  // namespace chipmerge::testing
