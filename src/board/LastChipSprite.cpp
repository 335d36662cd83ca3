/*
 * Keeps an image on ChipManager's `lastChipUISprite`, read on enabling and again at each level
 * change while enabled.
 */
#include "board/LastChipSprite.h"

#include "board/ChipManager.h"
#include "engine/render/Image.h"

namespace chipmerge {

void LastChipSprite::Awake() {
  if (!image) image = GetComponent<engine::Image>();
}

void LastChipSprite::OnEnable() {
  changed_ = engine::Subscription(ChipManager::OnChangeLastChipLevel, [this](int) { Show(); });
  Show();
}

void LastChipSprite::OnDisable() { changed_.Reset(); }

void LastChipSprite::Show() {
  // Without a manager or a sprite, the image keeps its present picture.
  if (image && ChipManager::main && ChipManager::main->lastChipUISprite) image->sprite = ChipManager::main->lastChipUISprite;
}

}  // namespace chipmerge
