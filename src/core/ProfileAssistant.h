#pragma once
// Ties the profile to the life of the application: loads it when the main scene is created,
// saves it when the application is paused or quits and whenever a page tagged "SAVE" is shown,
// and records the moment the player left under "PausedTime".
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class ProfileAssistant : public ComponentAssistant<ProfileAssistant> {
 public:
  std::vector<InitialItem> firstStartInventory;  // first-start item counts
  bool isStarted = false;                       // set at the start step
  std::string PausedTime = "PausedTime";        // profile key of the moment the player left
  engine::DateTime startTime;                   // start of the play time not yet reported

  // The current UTC date-time: the game clock, or the device's clock before the game clock runs.
  static engine::DateTime UtcNow();

  // On pause and on quit: the moment under PausedTime, then the profile saved.
  void SavePlaySession();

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
  engine::Subscription onShowPage_;
};

}  // namespace chipmerge
