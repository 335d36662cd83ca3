/*
 * Runs the bonus carrier as an endless routine: NextCarrierStep picks each phase and its duration,
 * and a Crossing phase calls Launch, which draws the reward and starts the flight tween. A press
 * hides the carrier, stops the tween and asks for a rewarded advertisement; GiveReward pays if it
 * was watched. The reward drawn in Launch waits in member fields until then. isShowAd is set by
 * the press, read by the schedule and cleared at the next launch.
 */
#include "rewards/RealTimeBonusManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementManager.h"
#include "services/MyAdvertising.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {

constexpr float kRewardFlightSeconds = 1.5f;

// Target of the flying rewards, chips included; the origin when the power label is missing.
engine::Vec3 PowerDisplay() {
  MyGameAssistant* assistant = MyGameAssistant::main;
  return assistant && assistant->powerLbl ? assistant->powerLbl->position() : engine::Vec3{};
}

}  // namespace

void RealTimeBonusManager::Start() {
  if (body) body->SetActive(false);
  if (getBtn) Listen(getBtn->onClick, [this] { OnClickGetBtn(); });  // as long as the cycle runs
  StartRoutine(Cycle());
}

void RealTimeBonusManager::OnDestroy() { flight_.Kill(); }

engine::Routine RealTimeBonusManager::Cycle() {
  // The schedule gets functions rather than values, so one look, built once, still reads the
  // current level, gate and press in later rounds.
  const CarrierLook look{
      .level = [] { return ChipManager::main ? ChipManager::main->lastLevel.get() : 0; },
      .gateOpen = [this] { return GateOpen(); },
      .pressed = [this] { return isShowAd; },
      .draw = [] { return engine::Random::Value(); },
  };
  CarrierPhase phase = CarrierPhase::Start;
  while (true) {
    const CarrierStep step = NextCarrierStep(phase, {.intervalTime = intervalTime, .moveTime = moveTime}, look);
    phase = step.phase;
    if (phase == CarrierPhase::Crossing) Launch();
    // A press does not shorten this wait; the routine sits out the full time of the step even when
    // the carrier is already gone.
    co_await engine::WaitForSeconds(step.seconds);
    if (phase == CarrierPhase::Crossing) {
      auto crossing = [this] { return flight_.IsActive(); };
      // The timer and the tween can end at slightly different moments, so the body is hidden only
      // once the flight is over too. A carrier without a path has no flight and disappears after
      // the timed wait.
      co_await engine::WaitWhile(crossing);
      if (body) body->SetActive(false);
    }
  }
}

// Keeps the carrier away while popups are barred or help is running, and when no rewarded
// advertisement is ready to answer a press.
bool RealTimeBonusManager::GateOpen() const {
  if (!MyGameAssistant::CanPopup || HelpManager::IsHelping) return false;
  MyAdvertising* ads = MyAdvertising::main;
  return ads && ads->CountOfReadyAds(AdType::Rewarded) > 0;
}

void RealTimeBonusManager::Launch() {
  isShowAd = false;
  if (body) body->SetActive(true);

  isPowerReward = engine::Random::Value() > 0.5f;
  if (isPowerReward) {
    const BigInteger income = ChipManager::main ? ChipManager::main->totalPower : BigInteger();
    // Fixed at launch, so the label and the later payment agree even if income changes during the
    // flight. With totalPower 20 and the default 600 seconds the reward is 12000.
    reward = income * rewardSec;
    if (rewardCountLbl) rewardCountLbl->text = BInterger::FormattedValue(reward, 3);
  } else {
    // The upper bound is exclusive, so the defaults 3 and 5 give 3 or 4 chips.
    rewardChipCount = engine::Random::Range(rewardChipMin, rewardChipMax);
    if (rewardChipCountLbl) rewardChipCountLbl->text = Phrase("Text/Count", rewardChipCount);
  }
  if (powerRoot) powerRoot->SetActive(isPowerReward);
  if (chipRoot) chipRoot->SetActive(!isPowerReward);

  const bool leftToRight = engine::Random::Value() > 0.5f;
  // Stopped before the path is checked, so an earlier flight cannot go on moving the carrier when
  // this launch returns early.
  flight_.Kill();
  if (!mover || !left || !right) {
    engine::Log::Warning("RealTimeBonusManager: the carrier has no path; it stays where it is");
    return;
  }
  const engine::Vec3 from = (leftToRight ? left : right)->position();
  const engine::Vec3 to = (leftToRight ? right : left)->position();
  if (planeImageTrans) {
    engine::Vec3 scale = planeImageTrans->localScale();
    // The sign is set from the absolute value, not flipped: a scale of -2 left by a right-to-left
    // flight becomes 2 for the next left-to-right one, and two flights the same way keep their
    // facing.
    scale.x = std::fabs(scale.x) * (leftToRight ? 1.f : -1.f);
    planeImageTrans->SetLocalScale(scale);
  }
  mover->SetPosition(from);
  flight_ = engine::Tweens::Move(*mover, to, moveTime).SetEase(engine::Ease::Linear);
}

void RealTimeBonusManager::OnClickGetBtn() {
  // Gone at once, whatever the viewing brings; it stops where it was pressed, so the collect
  // effect plays there.
  if (body) body->SetActive(false);
  flight_.Kill();
  // Set before the advertisement is asked for, so the schedule counts the press even if there is
  // no advertising service or the viewing is broken off.
  isShowAd = true;
  MyAdvertising* ads = MyAdvertising::main;
  if (!ads) return;
  // The viewing ends later, when this component may be gone; the callback then finds null and pays
  // nothing.
  engine::Ref<RealTimeBonusManager> self(this);
  ads->ShowRewardedAds([self](bool watched) {
    RealTimeBonusManager* manager = self.get();
    if (!watched || !manager) return;
    manager->GiveReward();
    if (manager->effect && MySpawnPool::main) {
      engine::Transform& burst = MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, *manager->effect);
      if (manager->planeImageTrans) burst.SetPosition(manager->planeImageTrans->position());
    }
    AudioAssistant::Shot(kCollectSound);
  });
}

void RealTimeBonusManager::GiveReward() {
  // Counted for both kinds of reward, before the kind is looked at.
  if (AchievementManager* achievements = AchievementManager::main) achievements->AddBalloon();
  const engine::Vec3 from = getBtn ? getBtn->transform().position() : engine::Vec3{};
  if (isPowerReward) {
    // Copied for the callback, because a later Launch may overwrite the member. The callback adds
    // to the balance as it stands when it runs, so power earned in the meantime is kept.
    const BigInteger amount = reward;
    MyGameAssistant::SpawnCollectionItem(ItemID::Power, from, PowerDisplay(), nullptr, kRewardFlightSeconds,
                                         BInterger::FormattedValue(amount, 3), [amount] {
                                           const Ledger::Account account("airship");
                                           if (CurrentUser::main) CurrentUser::main->power(CurrentUser::main->power() + amount);
                                           ItemCounter::RefreshAll();
                                         });
    return;
  }
  const int count = rewardChipCount;
  const engine::Sprite* gift = MyGameAssistant::main ? MyGameAssistant::main->GetSprite(kGiftBoxSprite) : nullptr;
  MyGameAssistant::SpawnCollectionItem(gift, from, PowerDisplay(), nullptr, kRewardFlightSeconds,
                                       "X" + std::to_string(count), [count] {
                                         ChipManager* chips = ChipManager::main;
                                         if (!chips) return;
                                         // The range gives 0, 1 or 2, so even a won chance may add
                                         // nothing.
                                         const int bonus = engine::Random::Chance(kChipLevelBonusChance)
                                                               ? engine::Random::Range(0, 3)
                                                               : 0;
                                         // The cap comes from the last entry of the level list;
                                         // with an empty list it is 1, which makes the chips level
                                         // 1.
                                         const int top = chips->lLevelInfo.empty()
                                                             ? 1
                                                             : chips->lLevelInfo.back().adsPurchaseLevel;
                                         const int level =
                                             RewardChipLevel(chips->curLevelInfo.spawnChipLevel, bonus, top);
                                         // One entry per chip, all of the same level: count 3 at
                                         // level 5 passes {5, 5, 5}.
                                         chips->PurchaseItem(std::vector<int>(static_cast<size_t>(count), level));
                                       });
}

int RealTimeBonusManager::RewardChipLevel(int spawnChipLevel, int bonus, int maxLevel) {
  // The cap is applied first and the floor last, so the floor wins: 4 + 2 with a maximum of 5
  // gives 5, while a maximum of 0 still gives 1.
  return std::max(1, std::min(spawnChipLevel + bonus, maxLevel));
}

}  // namespace chipmerge
