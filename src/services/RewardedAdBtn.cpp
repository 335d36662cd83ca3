/*
 * Turns the advertising service's count of ready rewarded advertisements into the visibility of
 * two objects and the state of a button.
 */
#include "services/RewardedAdBtn.h"

#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"

namespace chipmerge {

void RewardedAdBtn::OnEnable() {
  if (MyAdvertising* ads = MyAdvertising::main) Listen(ads->OnLoadedAds, [this](AdType) { Refresh(); });
  Refresh();
}

void RewardedAdBtn::Refresh() {
  MyAdvertising* ads = MyAdvertising::main;
  // Without a service the count is 0, which shows the no-advertisement state.
  const int ready = ads ? ads->CountOfReadyAds(AdType::Rewarded) : 0;
  if (engine::GameObject* on = activeOnHasAds.get()) on->SetActive(ready > 0);
  if (engine::GameObject* off = activeOnNoHasAds.get()) off->SetActive(ready == 0);
  if (engine::Button* button = btn.get()) button->interactable = ready > 0 || !isDeactiveOnBtn;
}

}  // namespace chipmerge
