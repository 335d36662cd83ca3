#pragma once
// A bonus object in the scenery. It sleeps (it cannot be tapped) until the scenery wakes it with
// IStartPlay; while its "Play" clip runs a tap pops it and sends a flying label worth
// multiplyAddPower times the turbo's tap income (ITurbo::TouchPower) to the power balance, which
// grows when the label arrives. A second tap in the same wake-up, or a tap on a sleeping one, does
// nothing.
//
//   co_await bonus.IStartPlay();   // the scenery's routine waits until it sleeps again
#include <string>
#include <vector>

#include "board/IClickSlot.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/IAnimated.h"

namespace engine {
class Collider2D;
}

namespace chipmerge {

class ContentAnimator;

class AddPowerClickSlot : public engine::Component, public IClickSlot, public IAnimated {
 public:
  const engine::Template* effect = nullptr;       // the pop, a pooled interface effect (UI)
  const engine::Template* touchEffect = nullptr;  // the flying label, a pooled TurboTouchEffect (UI)
  // A mark over the cell while it is awake: an interface object with a MyFollowTarget, made under
  // the board's effect layer (so the pages over the board hide it) and gone with the cell.
  const engine::Template* hint = nullptr;
  int multiplyAddPower = 3;
  engine::Transform* effectPos = nullptr;          // where the pop shows; this object when not set
  engine::Collider2D* collider = nullptr;          // the tap target; looked up at creation when not set
  ContentAnimator* cAni = nullptr;                 // looked up at creation when not set
  bool isPlaying = false;                          // awake: a tap pays

  void Click(engine::Vec2 point) override;
  // Raised when an awake cell is tapped (the achievements count it).
  static inline engine::Notification<> OnCollect;
  std::vector<std::string> GetAnimationNames() const override { return {"Play", "Click"}; }

  // Wakes the object up and ends when it sleeps again: after its clips, tapped or not.
  engine::Routine IStartPlay();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetTappable(bool on);
  void MakeHint();
  engine::Ref<engine::GameObject> hint_;
};

}  // namespace chipmerge
