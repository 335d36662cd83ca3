/*
 * Turns a held pointer into a launch direction, frame by frame. The press decides whether the drag
 * aims; then the vector from launcher to finger goes to the level's AimAlong until the release or
 * a change of page.
 */
#include "minigame/MiniGamePigAim.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigManager.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

using engine::Input;
using engine::Vec2;

void MiniGamePigAim::Awake() {
  if (!level) level = GetComponent<MiniGamePigLevel>();
}

void MiniGamePigAim::Update() {
  if (!level || !level->cam || !level->ballRoot) return;
  if (!Input::GetMouseButton(0)) {
    aiming_ = false;
    return;
  }
  UIAssistant* ui = UIAssistant::main;
  if (ui && !ui->IsCurPageName(MiniGamePigManager::kPage)) {
    aiming_ = false;
    return;
  }
  const Vec2 finger = level->cam->ScreenPointToRay(Input::mousePosition()).origin.xy();
  const Vec2 launcher = level->ballRoot->position().xy();
  // Decided on the press alone: a drag begun elsewhere cannot catch the launcher in passing, and a
  // caught one may leave grabRadius.
  if (Input::GetMouseButtonDown(0))
    aiming_ = !engine::EventSystem::IsOverUI() && Vec2::Distance(finger, launcher) <= grabRadius;
  if (!aiming_ || Vec2::Distance(finger, launcher) < minimumReach) return;
  level->AimAlong(finger - launcher);
}

}  // namespace chipmerge
