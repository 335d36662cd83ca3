#pragma once
// The power balance label: shows the player's power, counting up in seven steps over 0.7 s when a
// payout arrives. A payout during a count-up makes the label jump to the newest balance and pulse.
// It also follows the shared counter refresh, so power spent or granted elsewhere shows at once.
//
//   CurPowerDisplayer::main->SetText(true, CurrentUser::main->power());
#include <optional>

#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class GameObject;
class Label;
}  // namespace engine

namespace chipmerge {

class CurPowerDisplayer : public ComponentAssistant<CurPowerDisplayer> {
 public:
  engine::GameObject* mGo = nullptr;  // the label's object; this object when not set
  float aniTime = 0.7f;
  int step = 7;
  engine::Label* lbl = nullptr;      // looked up on mGo at creation when not set
  engine::Animation* ani = nullptr;  // the pulse, restarted at each count-up
  engine::RoutineHandle c;           // the count-up
  BigInteger curP;                   // the value shown
  std::optional<BigInteger> toP;     // the value to show; none until the first SetText
  float intervalT = 0.1f;            // aniTime / step

  // Shows a new balance, counted up when `isAni`.
  void SetText(bool isAni, const BigInteger& to);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine CountUp(BigInteger to);
  void Show(const BigInteger& value);
  void FollowBalance();
};

}  // namespace chipmerge
