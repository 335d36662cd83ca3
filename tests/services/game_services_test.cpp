// The game services on our own provider: sign-in at start (the sheet the first time, silently
// afterwards), what a cancelled or failed sign-in leaves, and the two screens.
#include <gtest/gtest.h>

#include <memory>

#include "core/CurrentUser.h"
#include "engine/core/Engine.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "scenes/GameServicesLayout.h"
#include "services/LocalGameServices.h"
#include "services/MyGoogleManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

// Starts the game-services scene repeatedly on one data folder and checks what sign-in leaves
// behind. Start picks how the local provider answers, builds the scene and runs its first frame,
// by the end of which sign-in is under way or settled; the tests then press the buttons as a
// player would. A successful sign-in is remembered in the folder, and that decides whether the
// next start asks on the sheet or signs in silently.
class GameServices : public ::testing::Test {
 protected:
  // The engine goes first, while the log capture still exists; left to member order, the log would
  // be destroyed before it. The mode and CurrentUser::main are static and would carry over into
  // the next test.
  ~GameServices() override {
    engine_.reset();
    LocalGameServices::SetMode(GameServicesMode::Cancel);
    CurrentUser::main = nullptr;
  }
  // A start of the game on the same data folder.
  void Start(GameServicesMode mode) {
    // The old engine ends before the folder is reopened. From here until they are assigned again
    // below, manager and screens point into the destroyed scene.
    engine_.reset();
    folder.Reopen();
    LocalGameServices::SetMode(mode);
    // A new capture per start lets Count speak for that start alone, and it exists before the
    // engine so the messages of the first frame are caught.
    log = std::make_unique<test_support::LogCapture>();
    engine_ = std::make_unique<engine::Engine>();
    engine_->BeginBuild();
    manager = &scenes::BuildGameServicesLayout(*engine_);
    engine_->EndBuild();
    engine_->RunFrame();
    screens = engine_->FindObjectOfType<GameServicesScreens>();
  }
  bool Shows(engine::GameObject* screen) const { return screen && screen->activeInHierarchy(); }

  test_support::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<test_support::LogCapture> log;
  MyGoogleManager* manager = nullptr;
  GameServicesScreens* screens = nullptr;
};

TEST_F(GameServices, TheFirstStartAsksOnTheSheetAndTheNextOneSignsInSilently) {
  Start(GameServicesMode::Ask);
  ASSERT_TRUE(Shows(screens->signInSheet.get()));
  EXPECT_FALSE(manager->isSigned);
  ASSERT_TRUE(screens->signInButton->Click());
  EXPECT_FALSE(Shows(screens->signInSheet.get()));
  EXPECT_TRUE(manager->isSigned);
  EXPECT_EQ(log->Count("SignInNoSilent SignIn Succeeded"), 1);

  Start(GameServicesMode::Ask);
  EXPECT_FALSE(Shows(screens->signInSheet.get()));
  EXPECT_TRUE(manager->isSigned);
  EXPECT_EQ(log->Count("Let's try Silent SignIn first"), 1);
  EXPECT_EQ(log->Count("SilentSignIn Succeeded"), 1);
}

TEST_F(GameServices, ACancelledOrFailedSignInLeavesTheServicesOffAndAsksAgainNextTime) {
  const struct {
    const char* name;
    GameServicesMode mode;
    const char* logged;
  } cases[] = {{"cancelled on the sheet", GameServicesMode::Ask, "SignInNoSilent Sign In StatusCode: CANCELED"},
               {"cancelled at once", GameServicesMode::Cancel, "SignInNoSilent Sign In StatusCode: CANCELED"},
               {"unreachable", GameServicesMode::Fail, "SignInNoSilent Sign In StatusCode: NETWORK_ERROR"}};
  // The cases share one data folder, so a sign-in record left by one of them would also change the
  // starts after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.mode);
    if (c.mode == GameServicesMode::Ask) {
      ASSERT_TRUE(screens->cancelButton->Click());
    }
    EXPECT_FALSE(manager->isSigned);
    EXPECT_EQ(log->Count(c.logged), 1);
    manager->ShowLeaderboard();
    manager->ShowAchievement();
    EXPECT_FALSE(Shows(screens->leaderboardScreen.get()));
    EXPECT_FALSE(Shows(screens->achievementsScreen.get()));
    EXPECT_FALSE(GameServicesRecord::SignedInBefore());
  }
  Start(GameServicesMode::Ask);
  EXPECT_TRUE(Shows(screens->signInSheet.get()));
}

TEST_F(GameServices, TheScreensShowTheBestScoreAndTheUnlockedAchievements) {
  CurrentUser::main = std::make_unique<CurrentUser>();
  CurrentUser& user = *CurrentUser::main;
  Start(GameServicesMode::Ok);
  ASSERT_TRUE(manager->isSigned);
  user.score = 420;
  manager->SubmitScore();
  user.score = 300;  // lower: the best stays
  manager->SubmitScore();
  manager->UnlockAchievement(MyGoogleManager::AchieveType::Expert);

  manager->ShowLeaderboard();
  ASSERT_TRUE(Shows(screens->leaderboardScreen.get()));
  EXPECT_EQ(screens->bestScore->text, "420");
  ASSERT_TRUE(screens->closeButtons[0]->Click());
  EXPECT_FALSE(Shows(screens->leaderboardScreen.get()));

  manager->ShowAchievement();
  ASSERT_TRUE(Shows(screens->achievementsScreen.get()));
  // rfind with position 0 can match at the front alone, so this is a starts-with check: the Expert
  // row must begin with the unlocked text, the others with the locked one.
  for (const auto& row : screens->achievementRows)
    EXPECT_EQ(row.state->text.rfind(row.id == manager->ExpertID ? "GameServices/Unlocked" : "GameServices/Locked", 0),
              0u)
        << row.id;
}

}  // namespace
}  // namespace chipmerge
