/*
 * Scrolls a list's content so that a chosen item lands on the view's centre. A button press
 * reaches ScrollRectEnsureItem, which passes its own transform to the ScrollRectEnsureVisible
 * above it. That one turns the world distance into a local move and tweens the content, with
 * isTweening shutting out further requests until the tween is killed.
 */
#include "effects/ScrollRectEnsureVisible.h"

#include "engine/core/Tween.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void ScrollRectEnsureVisible::Awake() {
  if (!centerPos) centerPos = &transform();
  if (!sound) sound = GetComponent<ContentSound>();
}

void ScrollRectEnsureVisible::CenterOnItem(engine::Transform& target) {
  if (isTweening || !mContent) return;
  // Centre minus item: moving the content by this difference carries the item, its child, onto the
  // centre.
  const engine::Vec3 delta = centerPos->position() - target.position();
  engine::Transform& content = mContent->transform();
  // The move is measured in the content's parent's space, which the world one is a scale of.
  const engine::Vec3 scale = content.parent() ? content.parent()->lossyScale() : engine::Vec3::One();
  // Only one axis is changed below. With a parent scale of 0.5, a world distance of 100 becomes
  // 200 local units; a scale of 0 gives no move, which avoids dividing by zero.
  engine::Vec3 to = content.localPosition();
  if (isHorizentalMove)
    to.x += scale.x != 0 ? delta.x / scale.x : 0;
  else
    to.y += scale.y != 0 ? delta.y / scale.y : 0;
  isTweening = true;
  // The flag is cleared on kill, so a move that is cut short also lets the next request in.
  engine::Tweens::LocalMove(content, to, _AnimTime)
      .OnKill([this] { isTweening = false; })
      .SetTarget(*this);
  if (sound) sound->Play("UIButton");
}

void ScrollRectEnsureItem::Awake() {
  if (!rt) rt = &transform();
  if (!btn) btn = GetComponent<engine::Button>();
  if (!srv) srv = GetComponentInParent<ScrollRectEnsureVisible>();
}

void ScrollRectEnsureItem::OnEnable() {
  if (btn) Listen(btn->onClick, [this] { CenterOnItem(); });
}

void ScrollRectEnsureItem::CenterOnItem() {
  if (srv && rt) srv->CenterOnItem(*rt);
}

}  // namespace chipmerge
