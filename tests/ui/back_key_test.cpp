// The back key on every page the main scene builds, opened the way the game opens it: the key
// closes the page on top and returns to the one below, or does what the page's own close button
// does; on the board it asks whether to quit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/CheckItemCount.h"
#include "board/ChipManager.h"
#include "board/ChipStore.h"
#include "board/SlotActiveBtn.h"
#include "board/SuggestionChipBigSale.h"
#include "boosters/BuildingBoosterWindow.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/TrueTime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DateTime.h"
#include "outreach/InhouseAdManager.h"
#include "outreach/ServiceAssistant.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/MyPurchaseManager.h"
#include "rewards/SpinWheelAssistant.h"
#include "rewards/AchievementManagerWindow.h"
#include "rewards/LevelUpRewardManager.h"
#include "rewards/MissionWindow.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RewardMultiplyer.h"
#include "scenes/BonusPages.h"
#include "scenes/BoostPages.h"
#include "scenes/MinigamePages.h"
#include "minigame/MiniGamePigManager.h"
#include "minigame/MiniGamePigMenu.h"
#include "minigame/MinigamePigResult.h"
#include "scenes/QuitPage.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsPage.h"
#include "scenes/TurboLayout.h"
#include "services/MyAdvertising.h"
#include "support/InputPump.h"
#include "support/TempFolder.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

// Walks one table of cases through a running main scene: a case opens a page, the back key is
// pressed, two seconds pass, and the page then on top is compared with the expected one. Some rows
// also check what the key paid or left alone. The rows share one engine and one profile, so their
// order matters: the new-chip row raises the board to level 7, and the level-up row after it
// relies on that. The names of the opened pages are collected and compared at the end with the
// scene's own list.
const engine::DateTime kStart = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00Z");

class BackKey : public ::testing::Test {
 protected:
  // The order matters: process-wide state is reset and the clock fixed before the profile is
  // written, and the profile is saved before the scene that starts from it is loaded.
  BackKey() {
    engine::Input::Reset();
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kStart);
    MyAdvertising::SetConnectionCheckUrl("");  // no network: the device counts as online
    // A profile at level 6 whose next timed drop lies far ahead.
    CurrentUser seed;
    ChipManager::SaveData record;
    record.lastChipLevel = 6;
    // Stored as a UTC time in binary form: 30 days after the start is 2027-01-22 08:00, far beyond
    // the few minutes of game time the cases run.
    record.spawnTime = engine::DateTime(kStart.AddDays(30).ticks, engine::DateTimeKind::Utc).ToBinary();
    seed.SetText(ChipManager::kSaveKey, ToDataJson(record));
    // One day on is 2026-12-24 08:00 UTC; the daily reward's own row clears this wait again.
    seed.SetText("DailyRewardtime", kStart.AddDays(1).ToTicksText());  // no daily reward gets in the way
    seed.SetText(LevelUpRewardManager::kSaveKey, "6");  // the level-up rewards up to level 7 are had
    seed.Save();

    engine_ = std::make_unique<engine::Engine>();
    keys = &engine_->AddSystem<test_support::InputPump>();
    engine_->AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
    scenes::RegisterScenes(*engine_);
    engine_->LoadScene(scenes::kMainScene);
    Seconds(3);  // the shell's start sequence shows the board
  }
  // The engine goes first, while the fixed clock and the temporary folder are still in place. The
  // statics outlive the fixture, so they are put back for the next test in the same process.
  ~BackKey() override {
    engine_.reset();
    CurrentUser::main = nullptr;
    TrueTime::Reset();
    engine::DeviceClock::ResetToSystem();
    engine::Input::Reset();
    UIAssistant::ProtectPreviousPage = false;
  }

  // Counts frames at 60 to the second, so 3 gives 180; a part smaller than one frame is dropped.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_->RunFrame();
  }
  // Needs a loaded shell with a page showing, since neither pointer is checked.
  std::string Page() { return UIAssistant::main->GetCurrentPage()->name; }
  void Show(const char* page) {
    UIAssistant::main->ShowPage(page);
    Seconds(1);
  }

  // Members are built before the constructor's body runs, so the data folder is already redirected
  // when the profile is saved; they are destroyed after the destructor's body, when the engine is
  // gone.
  test_support::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
  // Owned by the engine, so it dangles once engine_ is reset.
  test_support::InputPump* keys = nullptr;
};

TEST_F(BackKey, OnEveryPageClosesItOrDoesWhatItsCloseButtonDoes) {
  // Stops the test here if the start sequence has not reached the board, because the first row
  // presses the key without opening anything.
  ASSERT_EQ(Page(), UIAssistant::kFieldPage);
  ChipManager& board = *ChipManager::main;
  // Captured by reference: a row's open step stores the count here and its check reads it after
  // the key.
  int diamonds = 0;
  // The open step is called unconditionally, so the board's row passes an empty lambda; calling an
  // empty std::function would throw. The check is tested before its call and may be left as {}.
  const struct Case {
    const char* name;
    std::function<void()> open;
    std::string after;
    std::function<void(const BigInteger& powerBefore)> check;  // what else the key did, or did not do
  } cases[] = {
      {"the board", [] {}, scenes::kQuitPage, {}},
      {"the quit question", [&] { Show(scenes::kQuitPage); }, UIAssistant::kFieldPage, {}},
      {"the settings", [&] { Show(scenes::kSettingsPage); }, UIAssistant::kFieldPage, {}},
      {"the power offers", [&] { Show(scenes::kPowerOffersPage); }, UIAssistant::kFieldPage, {}},
      {"the boosts", [&] { Show(scenes::kBoostsPage); }, UIAssistant::kFieldPage, {}},
      {"a booster over the boosts",
       [&] {
         // Opened first so that the booster has a page below it to return to other than the board.
         Show(scenes::kBoostsPage);
         Show(scenes::kMoneyBoosterPage);
       },
       scenes::kBoostsPage, {}},
      {"the power booster", [&] { Show(scenes::kPowerBoosterPage); }, UIAssistant::kFieldPage, {}},
      {"the offline booster", [&] { Show(scenes::kOfflineBoosterPage); }, UIAssistant::kFieldPage, {}},
      {"the speed booster", [&] { Show(scenes::kSpeedBoosterPage); }, UIAssistant::kFieldPage, {}},
      {"the store", [&] { Show(ChipStore::kPage); }, UIAssistant::kFieldPage, {}},
      {"the buildings", [&] { Show(BuildingBoosterWindow::kPage); }, UIAssistant::kFieldPage, {}},
      {"the turbo shop", [&] { Show(scenes::kTurboShopPage); }, UIAssistant::kFieldPage, {}},
      {"the missions", [&] { Show(MissionWindow::kPage); }, UIAssistant::kFieldPage, {}},
      {"the achievements", [&] { Show(AchievementManagerWindow::kPage); }, UIAssistant::kFieldPage, {}},
      {"the shortfall over the store",
       [&] {
         Show(ChipStore::kPage);
         // Asks for one more than the profile holds, say 501 with 500 in hand, so the amount falls
         // short whatever the earlier rows earned.
         CheckItemCount::Check(ItemID::Power, CurrentUser::main->power() + BigInteger(1), false);
         Seconds(1);
       },
       ChipStore::kPage, {}},
      {"the two-for-one offer over the store",
       [&] {
         Show(ChipStore::kPage);
         SuggestionChipBigSale::SetInfo(board.lChipInfos[2], 2);
         Seconds(1);
       },
       ChipStore::kPage,
       // Declined by the key: nothing is bought, and the price has not risen.
       [&, price = board.lChipInfos[2].GetCurLevelCost()](const BigInteger&) {
         // The price was captured while the table was being built, before a row had run, so these
         // checks also cover purchases by the rows above.
         EXPECT_TRUE(board.sData.purchasedItem.empty());
         EXPECT_EQ(board.lChipInfos[2].GetCurLevelCost(), price);
       }},
      {"the slot purchase",
       [&] {
         engine_->FindObjectOfType<SlotActiveBtn>()->Click({});
         Seconds(1);
       },
       UIAssistant::kFieldPage, {}},
      {"the new chip",
       [&] {
         // Combining at the highest level, 6 in the seeded record, must bring the board to 7; the
         // rows below run at that level.
         board.CombineChip(board.lastLevel, false);
         Seconds(2);
       },
       UIAssistant::kFieldPage, [&](const BigInteger&) { EXPECT_EQ(board.lastLevel, 7); }},
      {"the level-up reward, once granted",
       [&] {
         // Winds the reward progress back and reports the current level again. It needs the row
         // above, which left lastLevel at 7.
         LevelUpRewardManager& levelUp = *LevelUpRewardManager::main;
         levelUp.rewardedIndex = 4;
         levelUp.NextTarget();  // level 7's step is due again
         levelUp.OnChangeChipLevel(board.lastLevel);
         Seconds(4);
       },
       UIAssistant::kFieldPage, {}},
      {"the offline earnings",
       [&] {
         // The check compares with the power read after this popup opened, so 500 before the key
         // must become at least 1500.
         OfflineEarningPopup::SetReward(BigInteger(1000), 2, std::nullopt);
         Seconds(1);
       },
       UIAssistant::kFieldPage,
       // Paid as its close button pays (the board's own income goes on meanwhile).
       [](const BigInteger& before) { EXPECT_GE(CurrentUser::main->power(), before + BigInteger(1000)); }},
      {"the reward multiplier",
       [&] {
         // Read before the reward is set up, so the check covers the whole gain: 10 diamonds must
         // become 15, the plain 5 without the factor 2.
         diamonds = CurrentUser::main->GetCount(ItemID::Diamond);
         RewardMultiplyer::SetReward(ItemID::Diamond, BigInteger(5), 2);
         Seconds(1);
       },
       UIAssistant::kFieldPage,
       [&](const BigInteger&) { EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), diamonds + 5); }},
      // The rating question: the key answers "later" once the dialog's buttons react.
      {"the rating question",
       [&] {
         Show(ServiceAssistant::kReviewPage);
         Seconds(1);
       },
       UIAssistant::kFieldPage, {}},
      {"the studio's other games", [&] { Show(InhouseAdManager::kPage); }, UIAssistant::kFieldPage, {}},
      {"the lucky wheel", [&] { Show(SpinWheelAssistant::kPage); }, UIAssistant::kFieldPage, {}},
      {"the shop", [&] { Show(MyPurchaseManager::kPage); }, UIAssistant::kFieldPage, {}},
      {"the daily reward",
       [&] {
         diamonds = CurrentUser::main->GetCount(ItemID::Diamond);
         // The seeded profile put the reward a day off; clearing the time makes it due before the
         // page is shown.
         DailyRewardManager::main->task->nextReward.reset();  // due now
         Show(DailyRewardManager::kPage);
       },
       UIAssistant::kFieldPage,
       // Taken as its collect button takes it.
       [&](const BigInteger&) {
         EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), diamonds + DailyRewardManager::main->rewards[0].count);
       }},
  };
  // The minigame's pages, opened as its buttons open them; a game is started with diamonds.
  const auto minigame = [&](bool playing) {
    Show(scenes::kMinigameLevelsPage);
    Show(MiniGamePigManager::kPage);
    if (!playing) return;
    (*CurrentUser::main)[ItemID::Diamond] += MiniGamePigManager::main->diamondGameCost;
    // The price of one game was added just above, so starting does not depend on what earlier rows
    // left in the purse.
    MiniGamePigMenu::main->StartWithDiamonds();
  };
  // A second table because its rows call the helper above. During a game and in the pause,
  // isPlayGame must still hold after the key: it pauses or resumes and does not end the game.
  const Case minigameCases[] = {
      {"the minigame levels", [&] { Show(scenes::kMinigameLevelsPage); }, UIAssistant::kFieldPage, {}},
      {"the minigame waiting to start", [&] { minigame(false); }, scenes::kMinigameLevelsPage, {}},
      {"the minigame during a game", [&] { minigame(true); }, MiniGamePigMenu::kPausePage,
       [](const BigInteger&) { EXPECT_TRUE(MiniGamePigMenu::main && MiniGamePigMenu::main->isPlayGame); }},
      {"the minigame paused",
       [&] {
         minigame(true);
         Show(MiniGamePigMenu::kPausePage);
       },
       MiniGamePigManager::kPage,
       [](const BigInteger&) { EXPECT_TRUE(MiniGamePigMenu::main && MiniGamePigMenu::main->isPlayGame); }},
      {"the minigame result",
       [&] {
         minigame(false);
         MinigamePigResult::SetData(0);
         Seconds(1);
       },
       MiniGamePigManager::kPage, {}},
  };
  std::set<std::string> visited;
  // Holds pointers into the two arrays, which outlive it, so both run through one loop.
  std::vector<const Case*> all;
  for (const Case& c : cases) all.push_back(&c);
  for (const Case& c : minigameCases) all.push_back(&c);
  for (const Case* each : all) {
    const Case& c = *each;
    SCOPED_TRACE(c.name);
    c.open();
    // Records the page really on top, not the one the row meant to open, so a page that failed to
    // open is not counted as visited.
    const std::string opened = Page();
    visited.insert(opened);
    // Read after opening and before the key, so what opening the page earned is not credited to
    // the key.
    const BigInteger before = CurrentUser::main->power();
    keys->PressBack(*engine_);
    Seconds(2);  // closing clips, flights
    // Does not stop the test on a mismatch: the remaining rows still run, each from the board.
    EXPECT_EQ(Page(), c.after) << "from " << opened;
    if (c.check) c.check(before);
    // Back on the board for the next case.
    if (Page() != UIAssistant::kFieldPage) Show(UIAssistant::kFieldPage);
  }
  // A page added to the scene joins the table.
  for (const UIAssistant::Page& page : UIAssistant::main->pages)
    EXPECT_TRUE(visited.contains(page.name)) << "the back key was not tried on " << page.name;
}

}  // namespace
}  // namespace chipmerge
