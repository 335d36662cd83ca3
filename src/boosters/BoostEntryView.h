#pragma once
// The live state of an entry of the Boosts place: a status line ("Lv.3 · +30.0%", a run's time
// left) and a badge, asked of the entry's own functions whenever the counters refresh and twice a
// second while shown, so timers count down. Either part may be absent.
#include <functional>
#include <string>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace chipmerge {

class BoostEntryView : public engine::Component {
 public:
  static constexpr double kRedrawSeconds = 0.5;

  std::function<std::string()> status;
  std::function<bool()> badge;
  engine::Label* statusLbl = nullptr;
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
