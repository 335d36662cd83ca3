#pragma once
// Ties the profile to the life of the application: loads it when the main scene is created,
// saves it when the application is paused or quits and whenever a page tagged "SAVE" is shown,
// records the moment the player left under "PausedTime", reports play time to the achievements,
// asks for the three return reminders, and on every start and resume offers what the board
// earned while the player was away.
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class ProfileAssistant : public ComponentAssistant<ProfileAssistant> {
 public:
  std::vector<InitialItem> firstStartInventory;  // first-start item counts
  bool isStarted = false;                       // set at the start step
  std::string PausedTime = "PausedTime";        // profile key of the moment the player left
  // Profile key of the time away (a tick count) whose earnings are on offer and not yet collected:
  // a game closed or killed with the offer open offers it again at its next start.
  std::string OfferedAwayTime = "OfferedAwayTime";
  static constexpr double kMinAwaySeconds = 50;  // shorter absences earn nothing
  // The profile also reaches the disk this often while the game runs, so a crash or a kill loses
  // at most these last seconds of play.
  static constexpr double kAutoSaveSeconds = 30;
  // While saving fails (a full disk, a folder that cannot be written) it is tried again this often.
  static constexpr double kRetrySaveSeconds = 5;
  engine::DateTime startTime;                   // start of the play time not yet reported
  engine::RoutineHandle cMoney;                 // the offline-earnings routine of the last start or resume

  // The offline earnings for time `away`: none (0) under 50 s; the time capped at
  // Project::MaxOfflineEarnHour; paid seconds = trunc(away x (1 + offlineRate)); amount =
  // totalPower x paid seconds. `timeText` gets "hh:mm:ss" of the (capped) time.
  static BigInteger OfflineEarnings(engine::TimeSpan away, const BigInteger& totalPower, float offlineRate,
                                    int maxHours, std::string* timeText);

  // On pause and on quit: the moment under PausedTime, then the profile saved.
  void SavePlaySession();
  // The offline popup paid its offer: it is not offered again.
  void OfflineEarningsCollected();

  // The three debug actions.
  static void ClearData();     // a new profile, every preference deleted, saved, the application quits
  static void AddDiamond();    // +1000 diamonds
  static void AddSomeStuff();  // +9999 of every item kind but noads

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine OfflineEarningsRoutine();
  void OfferOfflineEarnings();
  static engine::TimeSpan OfferedAway(const std::string& text);  // zero when none or unreadable
  engine::Routine AutoSaveRoutine();
  void StartOfflineEarnings();
  engine::Subscription onShowPage_;
  engine::Subscription offerCollected_;
};

}  // namespace chipmerge
