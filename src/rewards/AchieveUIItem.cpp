/*
 * Shows one achievement tier at a time and turns a press of its button into a collected reward.
 * Refresh copies the tier's state into the bar, button and stars, then announces `refreshed`, on
 * which the labels depend. Collect only asks for an advertisement; from its callback the tier
 * starts the payout and hands this row the group's next tier.
 */
#include "rewards/AchieveUIItem.h"

#include <algorithm>

#include "board/ItemCounter.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/AudioAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void AchieveUIItem::OnEnable() {
  if (rewardButton) Listen(rewardButton->onClick, [this] { Collect(); });
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
}

void AchieveUIItem::SetInfo(AchievementManager::DefaultAchievement* tier) {
  aInfo = tier;
  Refresh();
}

engine::Transform& AchieveUIItem::rewardButtonTransform() {
  return rewardButton ? rewardButton->transform() : transform();
}

void AchieveUIItem::Refresh() {
  if (!aInfo) return;
  const int value = aInfo->GetCurAchieveNumber();
  const int target = aInfo->GetAchieveTargetNumber();
  // 150 of 600 fills a quarter of the bar; a target of 0 shows it full instead of dividing by
  // zero.
  if (bar) bar->SetValueWithoutNotify(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.f);
  if (rewardButton) rewardButton->interactable = aInfo->GetAchieveComplete() && !aInfo->GetRewardComplete();
  for (size_t i = 0; i < starGo.size(); ++i) {
    if (!starGo[i]) continue;
    // Tier index 2 lights stars 0 and 1. The last star waits until the group's final tier is
    // collected.
    const bool lastStar = i + 1 == starGo.size();
    starGo[i]->SetActive(lastStar ? aInfo->IsLast() && aInfo->GetRewardComplete()
                                  : static_cast<int>(i) < aInfo->GetGroupIndex());
  }
  refreshed.Invoke();
}

void AchieveUIItem::Collect() {
  AudioAssistant::Shot("UIButton");
  if (!aInfo || aInfo->GetRewardComplete() || !aInfo->GetAchieveComplete() || UIAssistant::ProtectPreviousPage) return;
  MyAdvertising* ads = MyAdvertising::main;
  if (!ads || ads->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  // The row can be gone when the advertisement ends, so the callback holds a reference it can
  // test, not a bare `this`.
  engine::Ref<AchieveUIItem> self(this);
  ads->ShowRewardedAds([self](bool watched) {
    if (!watched || !self || !self->aInfo) return;
    self->aInfo->SetRewardComplete();
  });
}

void AchieveUIItem::CenterItem() {
  if (!sri || !sri->content) return;
  engine::RectTransform& viewport = engine::RectTransform::Of(sri->gameObject());
  engine::RectTransform& row = engine::RectTransform::Of(gameObject());
  const float scrollable = sri->content->rect().h - viewport.rect().h;
  if (scrollable <= 0) return;
  // Middles in screen points (the interface's world): how far the content must move up.
  auto middle = [](engine::RectTransform& rect) {
    return rect.transform().position().y + (0.5f - rect.pivot().y) * rect.rect().h;
  };
  const float up = middle(viewport) - middle(row);
  // Position 1 is the top. With 1000 points scrollable, position 0.75 and a row 200 below the
  // middle, the offset is 250 + 200 = 450 and the new position 0.55. The clamp leaves rows near
  // either end off-centre.
  const float offset = (1.f - sri->verticalNormalizedPosition()) * scrollable + up;
  sri->SetVerticalNormalizedPosition(1.f - std::clamp(offset, 0.f, scrollable) / scrollable);
}

}  // namespace chipmerge
