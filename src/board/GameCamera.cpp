#include "board/GameCamera.h"

#include "engine/render/Camera.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

GameCamera::~GameCamera() {
  // Never leave the static pointing at a freed transform.
  if (ownTrans_ && mTrans == ownTrans_) mTrans = nullptr;
}

void GameCamera::Awake() {
  ownTrans_ = &transform();
  mTrans = ownTrans_;
}

void GameCamera::OnEnable() {
  onShowPage_ = engine::Subscription(UIAssistant::onShowPage, [this](const UIAssistant::Page& page) {
    if (!camera) return;
    if (page.HasTag(kOffTag))
      camera->SetEnabled(false);
    else if (page.HasTag(kOnTag))
      camera->SetEnabled(true);
  });
}

void GameCamera::OnDisable() { onShowPage_.Reset(); }

}  // namespace chipmerge
