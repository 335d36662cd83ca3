#pragma once
// The minigame's energy as a bar of its full refill (the plays a refill gives): set at once when
// shown, animated on every counter refresh after, so a play spent or a refill shows as it happens.
#include "engine/core/Object.h"

namespace chipmerge {

class MyEnergyBarUI;

class MiniGamePigEnergyBar : public engine::Component {
 public:
  MyEnergyBarUI* bar = nullptr;  // the one on this object when not set

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  float Share() const;
};

}  // namespace chipmerge
