#pragma once
// A badge that shows while something waits behind its button (a game to play, a free offer): it
// asks `isReady` when the button wakes, whenever the shared counters refresh (every change of a
// count, the balance or a booster raises it) and whenever an advertisement finishes loading, never
// per frame.
//
//   auto& ready = button.AddComponent<ReadyBadge>();
//   ready.badge = &kit::Badge(button, "Ready", 54, -8, 34);
//   ready.isReady = [] { return CurrentUser::main->GetCount(ItemID::MinigamePig) > 0; };
#include <functional>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace chipmerge {

class ReadyBadge : public engine::Component {
 public:
  engine::GameObject* badge = nullptr;
  std::function<bool()> isReady;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription counters_;
  engine::Subscription adsLoaded_;
};

}  // namespace chipmerge
