// Achievements on the board with the real advertising sandbox: tiers complete from their shared
// counter, a complete tier is collected only after a watched advertisement and pays when its
// diamond lands, the row then shows the next tier, and every tier's state is kept in the profile.
#include <gtest/gtest.h>

#include <string>

#include "board/AddPowerClickSlot.h"
#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/AchieveUIItem.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementManagerWindow.h"
#include "rewards/AchievementTable.h"
#include "rewards/LevelUpRewardManager.h"
#include "rewards/RewardTable.h"
#include "scenes/AdsLayout.h"
#include "scenes/ProgressPages.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "services/SandboxAdProvider.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

constexpr int kPlayTimeRow = 3;  // the rows follow the groups' order

// Each test writes any stored values it needs, then calls Start, which fills ads and pages through
// the scene's extend hook. Until then both are empty and the helpers below have nothing to reach.
class Achievements : public ::testing::Test {
 protected:
  // The fill mode is static and outlives a fixture, so it is reset at both ends; otherwise the
  // None set by one test would leave the next without advertisements.
  Achievements() { SandboxAdProvider::SetFill(AdFill::Fill); }
  ~Achievements() override { SandboxAdProvider::SetFill(AdFill::Fill); }

  void Start() {
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      auto& manager = e.CreateObject("AchievementManager").AddComponent<AchievementManager>();
      // Tiers come from the default table, so literals in the tests, such as 1800 for the first
      // play time target, must change along with that file.
      AchievementTable::Load(AchievementTable::DefaultFile()).ApplyTo(manager);
      ads = scenes::BuildAdsLayout(e);
      ads.advertising->connectionCheckUrl = MyAdvertising::kNoCheck;
      pages = scenes::BuildProgressPages(e, canvas, *scene.ui);
    };
    scene.StoredBoard(5);
    // Levels 2 to 5 give one reward step each, hence 4 for a board stored at level 5; the two
    // values must change together.
    scene.StoredText(LevelUpRewardManager::kSaveKey, "4");  // no level-up popup in the way
    scene.Start();
    scene.ui->ShowPage(UIAssistant::kFieldPage);
    scene.Seconds(MyAdvertising::kClientDelaySeconds + 0.5);  // the advertising client is up
    Load();
  }
  // Asks for an advertisement (nobody asked yet) and lets it load.
  void Load() {
    // Called for its side effect: asking for the count starts a load, and the count itself is
    // dropped.
    ads.advertising->CountOfReadyAds(AdType::Rewarded);
    scene.Seconds(SandboxAdProvider::kLoadSeconds + 0.1);
  }
  AchievementManager& manager() { return *AchievementManager::main; }
  AchievementManager::DefaultAchievement& tier(int index) { return manager().totalPlayTime[static_cast<size_t>(index)]; }
  // The returned row is reused for the whole group: after a collection the same object points at
  // the next tier through aInfo, so callers keep the reference.
  AchieveUIItem& Row() {
    scene.ui->ShowPage(AchievementManagerWindow::kPage);
    scene.Seconds(0.6);
    return *pages.achievementWindow->spawnedUIs.at(kPlayTimeRow);
  }
  engine::Button& Collect(AchieveUIItem& row) { return *row.rewardButton; }
  // Expects the collect button to have been pressed just before. A failed ASSERT here leaves only
  // this helper, and the calling test runs on.
  void Watch() {
    scene.Seconds(0.5);
    ASSERT_TRUE(ads.page->IsShowing());
    scene.Seconds(ads.page->rewardSeconds + 0.1);
    ASSERT_TRUE(ads.page->close->Click());
    scene.Seconds(1);  // the diamond's flight
  }
  int Diamonds() { return CurrentUser::main->GetCount(ItemID::Diamond); }

  // Declared first, so destroyed last, after the two structs that refer to objects built inside
  // it.
  BoardScene scene;
  scenes::AdsLayout ads;
  scenes::ProgressPages pages;
};

TEST_F(Achievements, ACounterJumpCompletesEveryTierItPassesAndOnlyAWatchedAdvertisementPays) {
  Start();
  EXPECT_FALSE(manager().anounceGo->activeSelf());
  // One shared count of 4000 seconds is stored in each tier up to that tier's target: 1800 in the
  // first, the full 4000 in the third, which stays incomplete.
  manager().AddPlayTime(4000);  // past the half hour and the hour
  EXPECT_TRUE(tier(0).GetAchieveComplete());
  EXPECT_TRUE(tier(1).GetAchieveComplete());
  EXPECT_FALSE(tier(2).GetAchieveComplete());
  EXPECT_EQ(CurrentUser::main->GetIntValue("ach_playtime0num"), 1800);  // never above its target
  EXPECT_EQ(CurrentUser::main->GetIntValue("ach_playtime2num"), 4000);
  EXPECT_EQ(CurrentUser::main->GetIntValue("ach_playtime1complete"), 1);
  EXPECT_TRUE(manager().anounceGo->activeSelf());

  AchieveUIItem& row = Row();
  EXPECT_EQ(row.aInfo, &tier(0));
  // The target is 1800 / 3600 = 0.5 hours and keeps its decimal.
  EXPECT_EQ(row.processPerLbl->text, "1/0.5");  // hours: the value without decimals
  EXPECT_TRUE(Collect(row).interactable);

  // The viewer skips the advertisement: nothing is paid, nothing collected.
  Collect(row).onClick.Invoke();
  scene.Seconds(1);
  ASSERT_TRUE(ads.page->IsShowing());
  ASSERT_TRUE(ads.page->skip->Click());
  scene.Seconds(1);
  // The next press needs a loaded advertisement, or it would do nothing and the payment check
  // below would fail.
  Load();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(tier(0).GetRewardComplete());

  Collect(row).onClick.Invoke();
  Watch();
  Load();
  // The balance was still 0 after the skip, so this equality also shows that the reward is paid
  // once.
  EXPECT_EQ(Diamonds(), tier(0).rewardNum);
  EXPECT_TRUE(tier(0).GetRewardComplete());
  EXPECT_EQ(CurrentUser::main->GetIntValue("ach_playtime0reward"), 1);
  EXPECT_EQ(row.aInfo, &tier(1));  // the row goes on to the next tier, complete too
  EXPECT_TRUE(Collect(row).interactable);
  // A star stands for a collected tier, not a complete one: the second tier is complete here, yet
  // its star stays dark.
  EXPECT_TRUE(row.starGo[0]->activeSelf());
  EXPECT_FALSE(row.starGo[1]->activeSelf());

}

TEST_F(Achievements, WithoutAReadyAdvertisementTheButtonDoesNothing) {
  // Must come before Start, whose last step already asks for an advertisement.
  SandboxAdProvider::SetFill(AdFill::None);  // loads are never answered
  Start();
  // Exactly the first target, so a reward is waiting and only the missing advertisement holds it
  // back.
  manager().AddPlayTime(1800);
  AchieveUIItem& row = Row();
  Collect(row).onClick.Invoke();
  scene.Seconds(1);
  EXPECT_FALSE(ads.page->IsShowing());
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(tier(0).GetRewardComplete());
}

TEST_F(Achievements, CollectingTheLastTierLightsTheLastStarAndKeepsItShown) {
  Start();
  std::vector<AchievementManager::DefaultAchievement>& group = manager().totalPlayTime;
  manager().AddPlayTime(group.back().targetNum + 50);
  AchieveUIItem& row = Row();
  int paid = 0;
  // Taken by reference because the row is compared by address; a copy would never match aInfo.
  // Each round ends with a load so that the next press finds an advertisement.
  for (auto& each : group) {
    ASSERT_EQ(row.aInfo, &each);
    Collect(row).onClick.Invoke();
    Watch();
    Load();
    paid += each.rewardNum;
  }
  EXPECT_EQ(Diamonds(), paid);
  // With no tier left to move to, the row stays on the last one, its button disabled.
  EXPECT_EQ(row.aInfo, &group.back());
  EXPECT_FALSE(Collect(row).interactable);
  EXPECT_TRUE(row.starGo.back()->activeSelf());
  EXPECT_FALSE(manager().anounceGo->activeSelf());
  manager().AddPlayTime(1000);  // a finished group counts no further
  EXPECT_EQ(group.back().GetCurAchieveNumber(), group.back().targetNum);
}

TEST_F(Achievements, ADamagedStoredEntryIsLoggedAndResetWhileTheRestStays) {
  scene.StoredText("ach_rat0num", "-5");
  scene.StoredText("ach_rat1num", "many");
  scene.StoredText("ach_rat0complete", "1");
  scene.StoredText("ach_balloon0num", "1");
  // Capturing starts before Start because the stored entries are read there.
  test_support::LogCapture log;
  Start();
  // One error for the negative number and one for the text that is no number; the two valid
  // entries add none.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
  EXPECT_EQ(CurrentUser::main->GetIntValue("ach_rat0num"), 0);
  EXPECT_EQ(CurrentUser::main->GetIntValue("ach_rat1num"), 0);
  // The flag survives although the same tier's number was reset, since each key is judged by
  // itself.
  EXPECT_TRUE(manager().rat.front().GetAchieveComplete());
  EXPECT_EQ(manager().balloon.front().GetCurAchieveNumber(), 1);
}

TEST_F(Achievements, CountersComeFromTheBoardMissionsAndBonuses) {
  Start();
  // The last tier has the highest target, so its number is the least likely to be capped and shows
  // the raw step of one.
  const int upgrades = manager().totalUpgrades.back().GetCurAchieveNumber();
  scene.manager->lastLevel = 6;  // a new highest level in play
  EXPECT_EQ(manager().totalUpgrades.back().GetCurAchieveNumber(), upgrades + 1);
  // Level 6 reads as 5 in the first tier and as 6 in the last, whose target is higher.
  EXPECT_EQ(manager().maxStageLevel.front().GetCurAchieveNumber(), 5);  // capped at the first target
  EXPECT_EQ(manager().maxStageLevel.back().GetCurAchieveNumber(), 6);
  AddPowerClickSlot::OnCollect.Invoke();
  EXPECT_EQ(manager().rat.back().GetCurAchieveNumber(), 1);
}

TEST(AchievementTable, AMalformedTableIsRefusedNamingTheFault) {
  std::string groups;
  for (const char* name : AchievementManager::GroupNames()) {
    // Every other group gets one valid tier, leaving the absent group as the only fault in the
    // first case.
    if (std::string(name) == "zombie") continue;
    groups += std::string(groups.empty() ? "" : ",") + R"({"group": ")" + name +
              R"(", "saveKey": "k", "lKeyTitle": "t", "tiers": [{"target": 1, "reward": 1}]})";
  }
  // The later cases also lack most groups, yet expect their own fault: a group's name and tiers
  // are checked before completeness. Two equal targets of 5 count as not rising.
  const struct Case {
    std::string json;
    const char* fault;
  } cases[] = {
      {"{\"groups\": [" + groups + "]}", "the group \"zombie\" is missing"},
      {R"({"groups": [{"group": "rat", "saveKey": "k", "lKeyTitle": "t", "tiers": []}]})", "(rat) has no tiers"},
      {R"({"groups": [{"group": "rats", "saveKey": "k", "lKeyTitle": "t", "tiers": []}]})", "no achievement group \"rats\""},
      {R"({"groups": [{"group": "rat", "saveKey": "k", "lKeyTitle": "t", "tiers": [{"target": 5, "reward": 1}, {"target": 5, "reward": 1}]}]})",
       "the targets must rise"},
  };
  for (const Case& c : cases) {
    try {
      AchievementTable::Parse(c.json, "a.json");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const RewardTableError& e) {
      // Only a substring is compared, so the rest of the message may change freely; an exception
      // of another type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace chipmerge::testing
