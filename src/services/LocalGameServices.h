#pragma once
// Our own game services, in the game: an account on this device, leaderboards of the scores
// submitted here, and achievements unlocked here, kept in the preferences ("GameServices.*"). Its
// sign-in sheet, leaderboard screen and achievements screen are pages of the game's interface on
// a canvas above every page (GameServicesScreens), so every path of the services runs for real on
// a desktop, headless, in tests and in scripts.
//
// How the sheet is answered is one setting (the command line's --sign-in):
//   Ask     the sheet waits for the player: "Sign in" or "Cancel" (the back key cancels)
//   Ok      the sheet signs in at once
//   Cancel  the sheet is cancelled at once
//   Fail    the services cannot be reached: every sign-in and screen fails
//
//   LocalGameServices::SetMode(GameServicesMode::Cancel);
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "services/GameServicesProvider.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

enum class GameServicesMode { Ask, Ok, Cancel, Fail };
// "ask", "ok", "cancel", "fail" (letter case ignored); none for anything else.
std::optional<GameServicesMode> ParseGameServicesMode(std::string_view text);

// What the services keep on this device.
struct GameServicesRecord {
  static constexpr const char* kAccountKey = "GameServices.account";            // 1 once signed in
  static constexpr const char* kScoresKey = "GameServices.scores";              // JSON: id -> best score
  static constexpr const char* kAchievementsKey = "GameServices.achievements";  // JSON: id -> unlock ticks
  static bool SignedInBefore();
  static void RememberSignIn();
  static std::map<std::string, int64_t> BestScores();
  static void SubmitScore(const std::string& leaderboardId, int64_t score);  // keeps the best one
  static std::map<std::string, int64_t> Unlocked();
  static void Unlock(const std::string& achievementId, int64_t ticks);        // the first unlock stays
};

// The three screens of the services. The scene lays them out; the provider opens them.
class GameServicesScreens : public engine::Component {
 public:
  static constexpr int kSortingOrder = 19000;  // above every page and popup, under advertisements

  struct AchievementRow {
    std::string id;
    engine::Ref<engine::Label> state;  // "Unlocked" with its date, or "Locked"
  };

  // --- layout (the scene's) ---
  engine::Ref<engine::GameObject> signInSheet;
  engine::Ref<engine::Button> signInButton;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::GameObject> leaderboardScreen;
  engine::Ref<engine::Label> bestScore;  // the player's best score on the shown leaderboard
  std::string leaderboardId;             // the leaderboard the screen shows
  engine::Ref<engine::GameObject> achievementsScreen;
  std::vector<AchievementRow> achievementRows;
  std::vector<engine::Ref<engine::Button>> closeButtons;  // each screen's close (and back key)

  bool IsShowing() const;
  // Opens the sheet; `answer` gets the player's choice (or the mode's at once).
  void AskSignIn(SignInCallback answer);
  void ShowLeaderboard(ScreenCallback closed);
  void ShowAchievements(ScreenCallback closed);
  // The player's buttons.
  void ChooseSignIn(bool signIn);
  void CloseScreen();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Hide();
  SignInCallback answer_;
  ScreenCallback closed_;
};

class LocalGameServices final : public GameServicesProvider {
 public:
  static void SetMode(GameServicesMode mode) { mode_ = mode; }
  static GameServicesMode Mode() { return mode_; }

  explicit LocalGameServices(GameServicesScreens& screens) : screens_(&screens) {}

  bool HasSignedInBefore() const override;
  void SignInSilently(SignInCallback answer) override;
  void SignIn(SignInCallback answer) override;
  void SignOut() override;
  void SubmitScore(const std::string& leaderboardId, int64_t score) override;
  void UnlockAchievement(const std::string& achievementId) override;
  void ShowLeaderboards(ScreenCallback closed) override;
  void ShowAchievements(ScreenCallback closed) override;

 private:
  // Code that runs the scene without a player (tests, tools) gets no sheet unless it asks for one;
  // the game's command line sets Ask.
  static inline GameServicesMode mode_ = GameServicesMode::Cancel;
  engine::Ref<GameServicesScreens> screens_;
  bool signedIn_ = false;  // in this run
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace chipmerge
