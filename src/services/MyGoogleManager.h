#pragma once
// The game services: sign-in at start (silently when an account signed in before, otherwise the
// interactive sheet), and four operations for buttons and the console: submit the profile's score,
// show the leaderboards, unlock one of five achievements, show the achievements. Until a sign-in
// succeeds the four do nothing. A failed sign-in only logs; the console's "Google Sign in" retries.
//
//   MyGoogleManager::main->ShowLeaderboard();
#include <functional>
#include <memory>
#include <string>

#include "core/ComponentAssistant.h"
#include "services/GameServicesProvider.h"

namespace chipmerge {

class MyGoogleManager : public ComponentAssistant<MyGoogleManager> {
 public:
  enum class AchieveType { Invinciblity = 0, CollectCharacter = 1, Beggineer = 2, Expert = 3, CollectionExpert = 4 };

  bool isSigned = false;
  // The services account's identifiers: placeholders until the scene sets them.
  std::string leaderboardsId = "YOUR_LeaderboardsId_HERE";
  std::string InvinciblityID = "YOUR_AchievementId_HERE";
  std::string CollectCharacterID = "YOUR_AchievementId_HERE";
  std::string BeggineerID = "YOUR_AchievementId_HERE";
  std::string ExpertID = "YOUR_AchievementId_HERE";
  std::string CollectionExpertID = "YOUR_AchievementId_HERE";

  // Obtains the platform's client once, when the component starts (the scene's).
  std::function<std::unique_ptr<GameServicesProvider>()> obtainClient;

  void SubmitScore();
  void ShowLeaderboard();
  void UnlockAchievement(AchieveType type);
  void ShowAchievement();

  // The start-up sign-in: the silent flow when an account is known, else the interactive one.
  void SignInAtStart();
  void SignOut();
  const std::string& AchievementId(AchieveType type) const;

 protected:
  void Start() override;

 private:
  void SignInSilentFirst();
  void SignInNoSilent();

  std::unique_ptr<GameServicesProvider> client_;
};

}  // namespace chipmerge
