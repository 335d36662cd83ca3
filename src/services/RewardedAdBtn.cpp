#include "services/RewardedAdBtn.h"

#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"

namespace chipmerge {

void RewardedAdBtn::OnEnable() {
  StopListening();
  if (MyAdvertising* ads = MyAdvertising::main) {
    listened_ = ads;
    loaded_ = ads->OnLoadedAds.Subscribe([this](AdType) { Refresh(); });
  }
  Refresh();
}

void RewardedAdBtn::OnDisable() { StopListening(); }
void RewardedAdBtn::OnDestroy() { StopListening(); }

void RewardedAdBtn::StopListening() {
  if (MyAdvertising* ads = listened_.get()) ads->OnLoadedAds.Unsubscribe(loaded_);
  listened_ = nullptr;
  loaded_ = 0;
}

void RewardedAdBtn::Refresh() {
  MyAdvertising* ads = MyAdvertising::main;
  const int ready = ads ? ads->CountOfReadyAds(AdType::Rewarded) : 0;
  if (engine::GameObject* on = activeOnHasAds.get()) on->SetActive(ready > 0);
  if (engine::GameObject* off = activeOnNoHasAds.get()) off->SetActive(ready == 0);
  if (engine::Button* button = btn.get()) button->interactable = ready > 0 || !isDeactiveOnBtn;
}

}  // namespace chipmerge
