#pragma once
// Gives a DinaLabel one of two phrases by a state of the game, checked every frame: a booster's
// "Time left: {0}" while it runs and "Ready to start" while it does not, the minigame's
// "Refill in {0}" while a refill is pending. The label is rebuilt at once when the phrase changes.
//
//   auto& state = go.AddComponent<DinaKeySwitch>();
//   state.onKey = "Free Booster/TimeLeft";
//   state.offKey = "Free Booster/Ready";
//   state.isOn = [] { return AdsBooster::main && AdsBooster::main->isMoneyBooster(); };
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace chipmerge {

class DinaLabel;

class DinaKeySwitch : public engine::Component {
 public:
  DinaLabel* label = nullptr;  // the one on this object when not set
  std::string onKey;
  std::string offKey;
  std::function<bool()> isOn;

 protected:
  void Awake() override;
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace chipmerge
