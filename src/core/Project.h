#pragma once
// Global tuning settings. The defaults are the ones the game ships with; the scene may override them.
#include <string>

#include "core/ComponentAssistant.h"

namespace chipmerge {

class Project : public ComponentAssistant<Project> {
 public:
  int ShowInterialAdCount = 3;       // interstitial requests before one is shown on an "Ads" page
  float chipDropTime = 0.6f;         // seconds a new chip takes to drop into its slot
  int MaxOfflineEarnHour = 2;        // cap, in hours, of the time paid as offline earnings
  std::string initalPower = "20000";  // balance of a brand-new profile
  float slot_offset = 0.7f;          // distance a dragged chip moves before the drag counts
  float slotTraistionTime = 0.2f;    // seconds of a chip's move or merge between slots
  float music_volume_max = 1.0f;     // upper bound of the music volume
  std::string iosAppID;              // the app's numeric App Store id

  // The store page of this app: the studio's store link for the platform (content/config/studio.json)
  // followed by the app's id there (on iOS iosAppID); empty when the studio names no link.
  std::string internalAppLink() const;
  // The store page of another app of the studio, by its store id (on iOS its numeric id).
  std::string StorePageOf(const std::string& appId) const;

  static constexpr const char* kDefaultInitialPower = "20000";
};

}  // namespace chipmerge
