#pragma once
// The manager of one scenery instance: its camera (switched by the pages' "BGOFF"/"BGON" tags), its
// characters, and its bonus objects: every delayTimeMin to delayTimeMax seconds one of them, picked
// at random, wakes up, and the next wait starts only when it sleeps again. `main` is the scenery
// shown now.
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}  // namespace engine

namespace chipmerge {

class AddPowerClickSlot;
class LevelPlayer;

class LevelManager : public engine::Component {
 public:
  static inline LevelManager* main = nullptr;

  engine::Camera* bgCamera = nullptr;
  std::vector<AddPowerClickSlot*> lAddSlots;
  float delayTimeMin = 10;
  float delayTimeMax = 30;
  std::vector<LevelPlayer*> lPlayers;
  int totalPlayCount = 0;

  // Preparation of a scenery: gather what lies below the manager (inactive objects included).
  void TestGetAddPowerSlot();
  void TestGetBgCamera();
  void TestGetAllPlayers();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WakeBonusObjects();
  engine::Subscription pages_;
};

}  // namespace chipmerge
