#pragma once
// The badge of an entry of the Boosts place, asked of the entry's own function whenever the
// counters refresh and twice a second while shown (the entry's status line is a live label).
#include <functional>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class BoostEntryView : public engine::Component {
 public:
  static constexpr double kRedrawSeconds = 0.5;

  std::function<bool()> badge;
  engine::Ref<engine::GameObject> badgeObject;

  void Redraw();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Subscription refresh_;
  double nextRedraw_ = 0;
};

}  // namespace chipmerge
