#pragma once
// The platform's game-services client, as the game uses it: sign in (silently when an account
// signed in before, or with the interactive sheet), sign out, submit a score to a leaderboard,
// unlock an achievement, and show the services' leaderboard and achievement screens.
//
// Answers arrive on the main thread, later or at once; each callback is called at most once.
// Destroying the client drops every pending answer.
#include <cstdint>
#include <functional>
#include <string>

namespace chipmerge {

// The sign-in outcome codes the platform names.
enum class SignInStatus { Success, Canceled, NetworkError, SignInRequired };
const char* SignInStatusName(SignInStatus status);  // "SUCCESS", "CANCELED", ...

struct SignInAnswer {
  bool success = false;
  SignInStatus status = SignInStatus::SignInRequired;
  int errorCode = 0;    // 0 on success
  std::string message;  // the error's full message; empty on success
};
using SignInCallback = std::function<void(const SignInAnswer&)>;
// A screen shown and closed again, or the error's full message when it could not be shown.
using ScreenCallback = std::function<void(bool shown, const std::string& error)>;

class GameServicesProvider {
 public:
  virtual ~GameServicesProvider() = default;
  // An account signed in on this device before.
  virtual bool HasSignedInBefore() const = 0;
  virtual void SignInSilently(SignInCallback answer) = 0;
  virtual void SignIn(SignInCallback answer) = 0;  // the interactive sheet
  virtual void SignOut() = 0;
  virtual void SubmitScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void UnlockAchievement(const std::string& achievementId) = 0;
  virtual void ShowLeaderboards(ScreenCallback closed) = 0;
  virtual void ShowAchievements(ScreenCallback closed) = 0;
};

}  // namespace chipmerge
