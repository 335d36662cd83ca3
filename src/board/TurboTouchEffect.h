#pragma once
// The flying power label of a tap: a pooled interface element that shows the amount, flies from the
// tap to the power balance and pays the amount into the balance when it arrives. A power icon rides
// along beside the label on the turbo effect layer (MyGameAssistant::turboEffectImageRoot), so it
// draws above the interface; it follows the point piFollowTrans of the label every frame.
//
//   auto& label = dynamic_cast<TurboTouchEffect&>(MySpawnPool::main->GetSpawnPoolItem(UI, tmpl));
//   label.SetData(false, tapPoint, powerLabel->position(), amount, true);
//
// In made turbo the amount is 1.5 times the power (the label reads "1.5 X " and the power).
#include "core/BigInteger.h"
#include "core/MySpawnPool.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}  // namespace engine

namespace chipmerge {

class TurboTouchEffect : public SpawnPoolItem {
 public:
  static constexpr float kShakeTime = 0.15f;   // the icon's scale shake on arrival
  static constexpr float kReturnDelay = 0.05f;  // after the shake, back to the pool

  // --- scene ---
  engine::Transform* powerIconTrans = nullptr;  // the icon
  engine::Transform* piFollowTrans = nullptr;   // the point of the label the icon keeps to
  engine::GameObject* powerIconGo = nullptr;
  engine::Color normalColor = engine::Color::White();
  engine::Color turboColor = engine::Color::White();
  engine::Label* lbl = nullptr;                 // looked up on the object and its children when not set
  float tweenTime = 1.5f;                       // seconds of the flight
  engine::Ease ease = engine::Ease::InCubic;

  // --- the flight ---
  BigInteger power;  // what arrives: the power given, or 1.5 times it in made turbo

  // Launches the label from `start` to `end` (interface world points); `sound` plays "coin" at the end.
  void SetData(bool isTurboMade, engine::Vec3 start, engine::Vec3 end, const BigInteger& amount, bool sound);
  // What an arrival does: the amount is added to the power balance and the balance label shows it.
  static void Deliver(const BigInteger& amount);

  bool isFlying() const { return flying_; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Arrive();
  void Return();
  void FollowLabel();
  bool flying_ = false;  // launched and not yet back in the pool
  bool sound_ = false;
  engine::Ref<engine::GameObject> icon_;  // powerIconGo, which may go first when the scene ends
};

}  // namespace chipmerge
