/*
 * Plays the game services on the device itself. GameServicesRecord keeps the sign-in mark, best
 * scores and unlocks in Preferences; GameServicesScreens shows the sheet and the two lists, one at
 * a time; LocalGameServices joins them and lets its mode decide how a sign-in ends. Scores,
 * unlocks and screens need signedIn_, which a successful SignIn or SignInSilently sets. The
 * screens hold the caller's callback while open and give it up when they close.
 */
#include "services/LocalGameServices.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/TrueTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

using json = nlohmann::json;

// Parsing runs with exceptions off, so malformed text yields a discarded value that isn't an
// object and the map comes back empty. Entries that aren't integers are skipped one by one.
std::map<std::string, int64_t> ReadMap(const char* key) {
  std::map<std::string, int64_t> values;
  json stored = json::parse(engine::Preferences::Instance().GetString(key, "{}"), nullptr, false);
  if (!stored.is_object()) return values;
  for (auto& [id, value] : stored.items())
    if (value.is_number_integer()) values[id] = value.get<int64_t>();
  return values;
}

// Replaces everything under the key, so callers read the full map, change it and pass it back
// whole.
void WriteMap(const char* key, const std::map<std::string, int64_t>& values) {
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetString(key, json(values).dump());
  prefs.Save();
}

SignInAnswer Failure(SignInStatus status, int code, const std::string& message) {
  return {false, status, code, message};
}

constexpr int kNetworkErrorCode = 7;
constexpr int kCanceledCode = 16;
constexpr int kSignInRequiredCode = 4;

}  // namespace

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "SUCCESS";
    case SignInStatus::Canceled: return "CANCELED";
    case SignInStatus::NetworkError: return "NETWORK_ERROR";
    case SignInStatus::SignInRequired: return "SIGN_IN_REQUIRED";
  }
  // Reached only by a value outside the enum.
  return "UNKNOWN";
}

// Case is ignored, so "OK" and "ok" both give Ok. The whole text has to match: "ok " with a space
// gives nullopt.
std::optional<GameServicesMode> ParseGameServicesMode(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "ask") return GameServicesMode::Ask;
  if (lower == "ok") return GameServicesMode::Ok;
  if (lower == "cancel") return GameServicesMode::Cancel;
  if (lower == "fail") return GameServicesMode::Fail;
  return std::nullopt;
}

// --- what the device keeps ---

bool GameServicesRecord::SignedInBefore() { return engine::Preferences::Instance().GetInt(kAccountKey, 0) == 1; }

void GameServicesRecord::RememberSignIn() {
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetInt(kAccountKey, 1);
  prefs.Save();
}

std::map<std::string, int64_t> GameServicesRecord::BestScores() { return ReadMap(kScoresKey); }

void GameServicesRecord::SubmitScore(const std::string& leaderboardId, int64_t score) {
  auto scores = BestScores();
  // emplace leaves an existing entry alone, so one call both looks up and adds. With 500 stored,
  // 400 returns without writing and 700 replaces it; a first score is stored whatever its value.
  auto [it, added] = scores.emplace(leaderboardId, score);
  if (!added && it->second >= score) return;
  it->second = score;
  WriteMap(kScoresKey, scores);
}

std::map<std::string, int64_t> GameServicesRecord::Unlocked() { return ReadMap(kAchievementsKey); }

void GameServicesRecord::Unlock(const std::string& achievementId, int64_t ticks) {
  auto unlocked = Unlocked();
  // The first unlock keeps its time; unlocking again changes and writes nothing.
  if (!unlocked.emplace(achievementId, ticks).second) return;
  WriteMap(kAchievementsKey, unlocked);
}

// --- the screens ---

void GameServicesScreens::OnEnable() {
  if (engine::Button* b = signInButton.get()) Listen(b->onClick, [this] { ChooseSignIn(true); });
  if (engine::Button* b = cancelButton.get()) Listen(b->onClick, [this] { ChooseSignIn(false); });
  for (auto& close : closeButtons)
    if (engine::Button* b = close.get()) Listen(b->onClick, [this] { CloseScreen(); });
}

void GameServicesScreens::OnDestroy() {
  // Pending callbacks are dropped without being called, so whoever opened a screen hears nothing
  // once this is destroyed.
  answer_ = nullptr;
  closed_ = nullptr;
}

// The stored callback doubles as the open flag. A caller therefore has to pass a non-empty one, or
// its screen wouldn't count as open.
bool GameServicesScreens::IsShowing() const { return answer_ || closed_; }

void GameServicesScreens::AskSignIn(SignInCallback answer) {
  if (IsShowing()) {
    // The newcomer is refused at once and the open screen keeps its own callback.
    answer(Failure(SignInStatus::SignInRequired, kSignInRequiredCode, "another services screen is open"));
    return;
  }
  answer_ = std::move(answer);
  if (signInSheet) signInSheet->SetActive(true);
}

void GameServicesScreens::ChooseSignIn(bool signIn) {
  if (!answer_) return;
  // The callback is taken out and the sheet hidden before the call, so the answer can open another
  // screen straight away without being refused. The explicit nullptr is needed because a
  // moved-from std::function has an unspecified state.
  SignInCallback answer = std::move(answer_);
  answer_ = nullptr;
  Hide();
  if (signIn)
    answer({true, SignInStatus::Success, 0, ""});
  else
    answer(Failure(SignInStatus::Canceled, kCanceledCode, "The player closed the sign-in sheet"));
}

void GameServicesScreens::ShowLeaderboard(ScreenCallback closed) {
  if (IsShowing()) {
    closed(false, "another services screen is open");
    return;
  }
  closed_ = std::move(closed);
  if (bestScore) {
    // Read at each opening, so the label shows the best score as of that moment and doesn't follow
    // later submissions.
    auto scores = GameServicesRecord::BestScores();
    auto it = scores.find(leaderboardId);
    bestScore->text = it == scores.end() ? Phrase("GameServices/NoScore") : std::to_string(it->second);
  }
  if (leaderboardScreen) leaderboardScreen->SetActive(true);
}

void GameServicesScreens::ShowAchievements(ScreenCallback closed) {
  if (IsShowing()) {
    closed(false, "another services screen is open");
    return;
  }
  closed_ = std::move(closed);
  const auto unlocked = GameServicesRecord::Unlocked();
  for (AchievementRow& row : achievementRows) {
    if (!row.state) continue;
    auto it = unlocked.find(row.id);
    // The map holds only unlocked achievements, so a missing id means locked.
    if (it == unlocked.end()) {
      row.state->text = Phrase("GameServices/Locked");
      continue;
    }
    std::string date = "";
    // If the stored ticks can't be turned into a date, the row still says unlocked, just without
    // the day.
    try {
      // The first ten characters are the day: 2026-12-23 out of 2026-12-23T08:00:01Z.
      date = engine::DateTime(it->second).ToIso8601().substr(0, 10);
    } catch (const std::exception&) {
    }
    row.state->text = Phrase("GameServices/Unlocked") + (date.empty() ? "" : " " + date);
  }
  if (achievementsScreen) achievementsScreen->SetActive(true);
}

// Closes whichever screen is open. The sheet has to end through ChooseSignIn because its callback
// takes a SignInAnswer, not a ScreenCallback's arguments. With nothing open the call does nothing.
void GameServicesScreens::CloseScreen() {
  if (answer_) {
    ChooseSignIn(false);  // the back key on the sheet cancels it
    return;
  }
  if (!closed_) return;
  // Same order as in ChooseSignIn: release the callback, hide, then call.
  ScreenCallback closed = std::move(closed_);
  closed_ = nullptr;
  Hide();
  closed(true, "");
}

void GameServicesScreens::Hide() {
  // At most one screen is up, so hiding all three saves tracking which.
  for (engine::GameObject* screen : {signInSheet.get(), leaderboardScreen.get(), achievementsScreen.get()})
    if (screen) screen->SetActive(false);
}

// --- the provider ---

bool LocalGameServices::HasSignedInBefore() const { return GameServicesRecord::SignedInBefore(); }

// Never opens the sheet and answers before returning. Of the modes only Fail matters here;
// otherwise the mark left by an earlier SignIn decides.
void LocalGameServices::SignInSilently(SignInCallback answer) {
  if (mode_ == GameServicesMode::Fail) {
    answer(Failure(SignInStatus::NetworkError, kNetworkErrorCode, "The game services cannot be reached"));
    return;
  }
  if (!HasSignedInBefore()) {
    answer(Failure(SignInStatus::SignInRequired, kSignInRequiredCode, "No account signed in on this device"));
    return;
  }
  signedIn_ = true;
  answer({true, SignInStatus::Success, 0, ""});
}

void LocalGameServices::SignIn(SignInCallback answer) {
  // The sheet may answer after this client is gone: then nobody is told.
  auto signedIn = [this, alive = std::weak_ptr<bool>(alive_), answer = std::move(answer)](const SignInAnswer& result) {
    // Has to come before any use of this, which dangles once the client is destroyed.
    if (alive.expired()) return;
    if (result.success) {
      signedIn_ = true;
      // The stored mark is what lets SignInSilently succeed at a later start.
      GameServicesRecord::RememberSignIn();
    }
    answer(result);
  };
  // Every outcome goes through signedIn, so Ok mode records the account just as a tap on the sheet
  // does. Fail, Ok and Cancel answer before SignIn returns; Ask waits for the player.
  switch (mode_) {
    case GameServicesMode::Fail:
      signedIn(Failure(SignInStatus::NetworkError, kNetworkErrorCode, "The game services cannot be reached"));
      return;
    case GameServicesMode::Ok: signedIn({true, SignInStatus::Success, 0, ""}); return;
    case GameServicesMode::Cancel:
      signedIn(Failure(SignInStatus::Canceled, kCanceledCode, "The player closed the sign-in sheet"));
      return;
    case GameServicesMode::Ask: break;
  }
  if (!screens_) {
    signedIn(Failure(SignInStatus::SignInRequired, kSignInRequiredCode, "the sign-in sheet is not in the scene"));
    return;
  }
  screens_->AskSignIn(std::move(signedIn));
}

void LocalGameServices::SignOut() {
  signedIn_ = false;
  engine::Preferences& prefs = engine::Preferences::Instance();
  // Without the mark the next silent sign-in answers SignInRequired. Scores and unlocks stay in
  // Preferences and show again after a new sign-in.
  prefs.SetInt(GameServicesRecord::kAccountKey, 0);
  prefs.Save();
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, int64_t score) {
  // A score sent while signed out is dropped, not kept for later.
  if (signedIn_) GameServicesRecord::SubmitScore(leaderboardId, score);
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId) {
  // The ticks stored here are what ShowAchievements turns back into a date.
  if (signedIn_) GameServicesRecord::Unlock(achievementId, TrueTime::UtcNow().ticks);
}

void LocalGameServices::ShowLeaderboards(ScreenCallback closed) {
  // Checked before the callback is moved, so it can still be called here. Past this point the
  // screens may still refuse when another one is open.
  if (mode_ == GameServicesMode::Fail || !signedIn_ || !screens_) {
    closed(false, "The leaderboards cannot be shown: not signed in to the game services");
    return;
  }
  screens_->ShowLeaderboard(std::move(closed));
}

void LocalGameServices::ShowAchievements(ScreenCallback closed) {
  // Tests signedIn_ and not the stored mark: an account remembered from an earlier run has to go
  // through a sign-in first.
  if (mode_ == GameServicesMode::Fail || !signedIn_ || !screens_) {
    closed(false, "The achievements cannot be shown: not signed in to the game services");
    return;
  }
  screens_->ShowAchievements(std::move(closed));
}

}  // namespace chipmerge
