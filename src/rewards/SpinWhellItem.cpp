/*
 * Fills one wheel slot from a Reward and plays its effect when it wins. SetInfo stores the prize
 * and derives the text, sprite, colours and rotation from it. RewardRoutine later reads that
 * stored prize and the icon's current sprite, so SetInfo has to come first: without a prize the
 * punch still plays but no icons fly. Rewarded starts the routine and keeps its handle in effect_.
 */
#include "rewards/SpinWhellItem.h"

#include <string>

#include "boosters/TemporaryMoneyBooster.h"
#include "engine/core/Hsb.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "shell/MyGameAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

// What the slot says: the count, or for booster time its length.
std::string CountText(const Reward& prize) {
  // Whole units, rounded down: 5400 seconds reads as 1 hour, 1800 as 30 minutes. An item with no
  // seconds shows its count.
  const int seconds = TemporaryMoneyBooster::ItemSeconds(prize.item);
  if (seconds >= 3600) return Phrase("Time/Hours", seconds / 3600);
  if (seconds > 0) return Phrase("Time/Minutes", seconds / 60);
  return std::to_string(prize.count);
}

}  // namespace

int SpinWhellItem::FlyingIcons(int count) {
  // A negative count gives 0, so the loop in RewardRoutine sends nothing.
  if (count <= 5) return count < 0 ? 0 : count;
  return count <= 100 ? 5 : 10;
}

void SpinWhellItem::SetInfo(const Reward& prize) {
  reward = prize;
  hasReward = true;
  index = prize.index;
  if (counter) counter->text = CountText(prize);
  if (icon) icon->sprite = MyGameAssistant::main ? MyGameAssistant::main->GetItemSprite(prize.item) : nullptr;

  engine::Color start = engine::Color::White(), end = engine::Color::White();
  switch (prize.type) {
    case Reward::Type::Regular:
      start = index % 2 ? oddColor : evenColor;
      end = index % 2 ? oddEndColor : evenEndColor;
      break;
    case Reward::Type::Rare:
      start = rareColor;
      end = rareEndColor;
      break;
    case Reward::Type::Unique:
      start = uniqueColor;
      end = uniqueEndColor;
      break;
  }
  if (background) background->color = start;
  if (uGradient) uGradient->color = end;
  if (counter) {
    // Both text colours are shifted from the sector's start colour, so they follow the prize type
    // without fields of their own.
    counter->color = engine::ShiftHsb(start, 0.05f, -0.4f, 0.4f);
    counter->outlineColor = engine::ShiftHsb(start, -0.05f, 0.2f, -0.3f);
  }
  // Index 3 turns the slot by 135 degrees; eight slots fill the circle.
  transform().SetLocalRotation(static_cast<float>(index) * kSectorDegrees);
}

void SpinWhellItem::Rewarded(engine::Transform* target) {
  effect_ = StartHeldRoutine(RewardRoutine(target));
}

engine::Routine SpinWhellItem::RewardRoutine(engine::Transform* target) {
  if (animation) {
    engine::Tweens::Kill(animation->gameObject(), true);
    engine::Tweens::PunchScale(*animation, {0.25f, 0.25f, 0}, 0.5f, 6).SetUpdate(true);
  }
  co_await engine::WaitForSecondsRealtime(0.3);
  if (!hasReward || !collectionEffect || !target || !icon) co_return;
  engine::Ref<engine::Transform> to = target;
  const int n = FlyingIcons(reward.count);
  for (int i = 0; i < n; ++i) {
    // Tested again before each icon, because the target may go away during the waits between them.
    if (!to) co_return;
    MyGameAssistant::SpawnCollectionItem(icon->sprite, icon->transform().position(), to->position(), collectionEffect,
                                         kIconFlightSeconds, "", nullptr);
    co_await engine::WaitForSecondsRealtime(0.1);
  }
}

}  // namespace chipmerge
