/*
 * Each overload passes its target one step on, from Transform to GameObject to RectTransform,
 * where the layout is set; a missing link at any step gives false.
 */
#include "core/RectTransformUtils.h"

#include "engine/render/RectTransform.h"

namespace chipmerge {

bool RectTransformUtils::RectTransFillEntireScreen(engine::RectTransform* target) {
  if (!target) return false;
  target->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners, size is relative to the parent, so zero means equal
  // size.
  target->SetSizeDelta({0, 0});
  target->SetAnchoredPosition({0, 0});
  return true;
}

bool RectTransformUtils::RectTransFillEntireScreen(engine::Transform* target) {
  return target && RectTransFillEntireScreen(&target->gameObject());
}

bool RectTransformUtils::RectTransFillEntireScreen(engine::GameObject* target) {
  return target && RectTransFillEntireScreen(target->GetComponent<engine::RectTransform>());
}

}  // namespace chipmerge
