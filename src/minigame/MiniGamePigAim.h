#pragma once
// Aiming by hand: a press on the launcher (within `grabRadius` of it) and a drag turn it towards the
// finger, by moving the level's directionTarget there. Only on the minigame page, and not through
// the interface.
#include "engine/core/Object.h"

namespace chipmerge {

class MiniGamePigLevel;

class MiniGamePigAim : public engine::Component {
 public:
  MiniGamePigLevel* level = nullptr;  // the one on this object when not set
  float grabRadius = 1.2f;            // world units around the launcher
  float minimumReach = 0.4f;          // closer to the launcher the aim keeps its direction

  bool isAiming() const { return aiming_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool aiming_ = false;
};

}  // namespace chipmerge
