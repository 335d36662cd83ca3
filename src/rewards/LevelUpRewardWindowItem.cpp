/*
 * Puts a picture and a text into one reward row, skipping whichever widget is not set.
 */
#include "rewards/LevelUpRewardWindowItem.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"

namespace chipmerge {

void LevelUpRewardWindowItem::SetInfo(const engine::Sprite* s, const std::string& msg) {
  if (icon) icon->sprite = s;
  if (lbl) lbl->text = msg;
}

}  // namespace chipmerge
