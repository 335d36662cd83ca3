/*
 * Answers from live state at each call whether an interstitial must wait, and hands that answer to
 * MyAdvertising as a callback.
 */
#include "lifecycle/InterstitialGate.h"

#include "lifecycle/PlayTime.h"
#include "services/MyAdvertising.h"
#include "shell/GuideHints.h"
#include "shell/HelpManager.h"

namespace chipmerge {

bool InterstitialGate::Hold() {
  return HelpManager::IsHelping || GuideHints::RewardLanding() || PlayedSeconds() < kQuietPlaySeconds;
}

void InterstitialGate::Install() { MyAdvertising::holdInterstitials = [] { return Hold(); }; }

}  // namespace chipmerge
