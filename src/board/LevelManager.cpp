/*
 * Runs one scenery: while enabled it offers itself as `main`, passes shown pages to the camera
 * switch and wakes bonus objects in an endless routine. The TestGet methods fill the fields this
 * relies on.
 */
#include "board/LevelManager.h"

#include "board/GameCamera.h"

#include "board/AddPowerClickSlot.h"
#include "board/LevelPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void LevelManager::OnEnable() {
  main = this;
  // With an empty list there is nothing to pick from, so no routine starts; slots gathered later
  // wait for the next enable.
  if (!lAddSlots.empty()) StartRoutine(WakeBonusObjects());
  pages_ = engine::Subscription(UIAssistant::onShowPage,
                                [this](const UIAssistant::Page& page) { GameCamera::FollowPageTags(bgCamera, page); });
}

void LevelManager::OnDisable() {
  StopAllRoutines();
  // Another scenery may have become `main` meanwhile, and its entry must stay.
  if (main == this) main = nullptr;
  pages_.Reset();
}

void LevelManager::TestGetAddPowerSlot() {
  lAddSlots = gameObject().GetComponentsInChildren<AddPowerClickSlot>(true);
}

// Runs as long as the scenery is shown; disabling the manager stops it (and a wake-up in progress).
engine::Routine LevelManager::WakeBonusObjects() {
  while (true) {
    co_await engine::WaitForSeconds(engine::Random::Range(delayTimeMin, delayTimeMax));
    AddPowerClickSlot* slot = lAddSlots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lAddSlots.size())))];
    if (slot) co_await slot->IStartPlay();
  }
}

void LevelManager::TestGetBgCamera() {
  bgCamera = gameObject().GetComponentInChildren<engine::Camera>(true);
}

void LevelManager::TestGetAllPlayers() {
  lPlayers = gameObject().GetComponentsInChildren<LevelPlayer>(true);
  totalPlayCount = static_cast<int>(lPlayers.size());
  // Each character turns this count into its share in Start, so it has to be set before then.
  for (LevelPlayer* player : lPlayers) player->playerCount = totalPlayCount;
}

}  // namespace chipmerge
