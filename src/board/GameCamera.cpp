/*
 * Publishes this object's transform through a static pointer and, while enabled, switches its
 * camera by the tags of the page shown.
 */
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
  onShowPage_ = engine::Subscription(UIAssistant::onShowPage,
                                     [this](const UIAssistant::Page& page) { FollowPageTags(camera, page); });
}

// The off tag wins when a page has both; with neither, the camera keeps its state.
void GameCamera::FollowPageTags(engine::Camera* target, const UIAssistant::Page& page) {
  if (!target) return;
  if (page.HasTag(kOffTag))
    target->SetEnabled(false);
  else if (page.HasTag(kOnTag))
    target->SetEnabled(true);
}

void GameCamera::OnDisable() { onShowPage_.Reset(); }

}  // namespace chipmerge
