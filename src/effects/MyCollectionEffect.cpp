/*
 * Fills in a pooled reward that may still show its last use, so SetInfo switches both icon and
 * label on or off each time.
 */
#include "effects/MyCollectionEffect.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"

namespace chipmerge {

void MyCollectionEffect::Awake() {
  MyNodeEffect::Awake();
  if (!icon) icon = GetComponentInChildren<engine::Image>(true);
  if (!countLbl) countLbl = GetComponentInChildren<engine::Label>(true);
}

void MyCollectionEffect::SetInfo(const engine::Sprite* sprite, const std::string& lbl) {
  if (icon) {
    icon->sprite = sprite;
    icon->SetEnabled(sprite != nullptr);  // a missing sprite flies an empty icon, not last time's
  }
  if (countLbl) {
    // With an empty text the label keeps its old words but is hidden.
    if (!lbl.empty()) countLbl->text = lbl;
    countLbl->gameObject().SetActive(!lbl.empty());
  }
}

}  // namespace chipmerge
