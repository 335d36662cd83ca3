#include "board/LevelManager.h"

#include "board/LevelPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void LevelManager::OnEnable() {
  main = this;
  pages_ = engine::Subscription(UIAssistant::onShowPage, [this](const UIAssistant::Page& page) {
    if (!bgCamera) return;
    if (page.HasTag("BGOFF"))
      bgCamera->SetEnabled(false);
    else if (page.HasTag("BGON"))
      bgCamera->SetEnabled(true);
  });
}

void LevelManager::OnDisable() {
  StopAllRoutines();
  if (main == this) main = nullptr;
  pages_.Reset();
}

void LevelManager::TestGetAddPowerSlot() {
  lAddSlots.clear();
}

void LevelManager::TestGetBgCamera() {
  bgCamera = gameObject().GetComponentInChildren<engine::Camera>(true);
}

void LevelManager::TestGetAllPlayers() {
  lPlayers = gameObject().GetComponentsInChildren<LevelPlayer>(true);
  totalPlayCount = static_cast<int>(lPlayers.size());
  for (LevelPlayer* player : lPlayers) player->playerCount = totalPlayCount;
}

}  // namespace chipmerge
