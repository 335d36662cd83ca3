#pragma once
// The bonus carrier: now and then, once the player has reached chip level 4, a carrier crosses the
// scenery above the board. Pressing it plays a rewarded advertisement; a completed viewing pays either
// ten minutes of base income or a few free chips. A pressed carrier is gone whatever the viewing did,
// and the next one waits the long pause.
//
// The component lives on an object that stays active while other pages cover the board, so its
// routine keeps its rhythm (NextCarrierStep); `body` (under the board's page) is what shows and hides.
#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "rewards/BonusCarrierSchedule.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class RealTimeBonusManager : public ComponentAssistant<RealTimeBonusManager> {
 public:
  static constexpr float kChipLevelBonusChance = 0.3f;
  static constexpr const char* kGiftBoxSprite = "GiftBox";
  static constexpr const char* kCollectSound = "getitem";

  // --- scene ---
  engine::Label* rewardCountLbl = nullptr;
  engine::Button* getBtn = nullptr;
  engine::Transform* left = nullptr;
  engine::Transform* right = nullptr;
  engine::Transform* mover = nullptr;
  engine::Transform* planeImageTrans = nullptr;  // mirrored for right-to-left flights
  engine::GameObject* body = nullptr;
  const engine::Template* effect = nullptr;      // pool UI2, played where the carrier was
  engine::GameObject* powerRoot = nullptr;
  engine::GameObject* chipRoot = nullptr;
  engine::Label* rewardChipCountLbl = nullptr;   // the chip face's "X 3"
  float moveTime = 15;
  float intervalTime = 60;
  int rewardSec = 600;
  int rewardChipMin = 3;
  int rewardChipMax = 5;  // exclusive

  // --- the current carrier ---
  BigInteger reward;
  bool isPowerReward = false;
  int rewardChipCount = 0;
  bool isShowAd = false;  // the player pressed the last carrier

  // The carrier is on its way across.
  bool IsFlying() const { return flight_.IsActive(); }
  // The carrier's button: hides it and plays an advertisement that pays on completion.
  void OnClickGetBtn();
  // The chip level of a chip reward: the drop level, sometimes a little more (`bonus`, 0 for none),
  // kept between 1 and the highest level the store gives for an advertisement.
  static int RewardChipLevel(int spawnChipLevel, int bonus, int maxLevel);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Cycle();
  bool GateOpen() const;
  void Launch();
  void GiveReward();

  engine::TweenHandle flight_;
};

}  // namespace chipmerge
