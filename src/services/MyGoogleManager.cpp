/*
 * Signs the player in to the game services and forwards the game's requests to the client once
 * that has worked. Start registers the console actions, obtains the client and starts the sign-in;
 * the answers arrive in callbacks that set isSigned. The score, leaderboard and achievement
 * operations check that flag and the client, and otherwise return without doing anything.
 */
#include "services/MyGoogleManager.h"

#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace chipmerge {

namespace {
using engine::Log;
}

void MyGoogleManager::Start() {
  // The console actions are registered before the client is looked for, so they exist without one
  // too; each finds the current instance when pressed.
  DebugPanel::AddDelegate("Google Sign in", [] {
    if (MyGoogleManager* m = main) m->SignInAtStart();
  });
  DebugPanel::AddDelegate("Sign Out", [] {
    if (MyGoogleManager* m = main) m->SignOut();
  });
  DebugPanel::AddDelegate("Show Leaderboard", [] {
    if (MyGoogleManager* m = main) m->ShowLeaderboard();
  });
  DebugPanel::AddDelegate("Show Achievement", [] {
    if (MyGoogleManager* m = main) m->ShowAchievement();
  });
  if (obtainClient) client_ = obtainClient();
  if (!client_) {
    Log::Warning("there is no game-services client: the game plays without the services");
    return;
  }
  SignInAtStart();
}

void MyGoogleManager::SignInAtStart() {
  if (!client_) return;
  if (client_->HasSignedInBefore())
    SignInSilentFirst();
  else
    SignInNoSilent();
}

void MyGoogleManager::SignInSilentFirst() {
  Log::Info("Play Services Sign In started....");
  Log::Info("Let's try Silent SignIn first");
  engine::Ref<MyGoogleManager> self = this;
  // A failed silent attempt falls through to the interactive sheet within the same callback. Both
  // levels test self first, since the component may be gone by the time an answer comes.
  client_->SignInSilently([self](const SignInAnswer& silent) {
    if (!self) return;
    if (silent.success) {
      Log::Info("SilentSignIn Succeeded");
      self->isSigned = true;
      return;
    }
    Log::Info("SilentSignIn Failed with code: " + std::to_string(silent.errorCode));
    Log::Info("Starting the default Sign in flow");
    self->client_->SignIn([self](const SignInAnswer& answer) {
      if (!self) return;
      Log::Info(std::string("Sign In StatusCode: ") + SignInStatusName(answer.status));
      if (!answer.success) {
        Log::Info("SignIn filed: " + answer.message);
        return;
      }
      Log::Info("SignIn Succeeded");
      self->isSigned = true;
    });
  });
}

void MyGoogleManager::SignInNoSilent() {
  engine::Ref<MyGoogleManager> self = this;
  client_->SignIn([self](const SignInAnswer& answer) {
    if (!self) return;
    Log::Info(std::string("SignInNoSilent Sign In StatusCode: ") + SignInStatusName(answer.status));
    if (!answer.success) {
      Log::Info("SignInNoSilent SignIn filed: " + answer.message);
      return;
    }
    Log::Info("SignInNoSilent SignIn Succeeded");
    self->isSigned = true;
  });
}

// The answer is not waited for, and the flag stays: the operations keep trying until the next start.
void MyGoogleManager::SignOut() {
  if (client_) client_->SignOut();
}

void MyGoogleManager::SubmitScore() {
  CurrentUser* user = CurrentUser::main.get();
  // With no current profile there is no score to send, so the call ends quietly.
  if (isSigned && client_ && user) client_->SubmitScore(leaderboardsId, static_cast<int64_t>(user->score));
}

void MyGoogleManager::ShowLeaderboard() {
  if (!isSigned || !client_) return;
  // The callback only logs and captures nothing, so it can outlive this component.
  client_->ShowLeaderboards([](bool shown, const std::string& error) {
    if (!shown) Log::Info("Failed to Get leaderboards Intent " + error);
  });
}

const std::string& MyGoogleManager::AchievementId(AchieveType type) const {
  switch (type) {
    case AchieveType::CollectCharacter: return CollectCharacterID;
    case AchieveType::Beggineer: return BeggineerID;
    case AchieveType::Expert: return ExpertID;
    case AchieveType::CollectionExpert: return CollectionExpertID;
    // Covers Invinciblity and also a number outside the enumeration, so a reference is returned on
    // each path. It points at the member itself and lasts as long as the manager.
    default: return InvinciblityID;
  }
}

void MyGoogleManager::UnlockAchievement(AchieveType type) {
  if (isSigned && client_) client_->UnlockAchievement(AchievementId(type));
}

void MyGoogleManager::ShowAchievement() {
  if (!isSigned || !client_) return;
  client_->ShowAchievements([](bool shown, const std::string& error) {
    if (!shown) Log::Info("Failed to Get Achievements Intent " + error);
  });
}

}  // namespace chipmerge
