#pragma once
// The floating "+power" text of a payout: a pooled interface label with a power icon beside it that
// rises and fades ("Awake" clip), then goes back to the pool. The icon lives on the turbo effect
// layer and follows its anchor on the label every frame, so it draws above the other effects. The
// rising part stops under the ceilings it passes under (the top bar, the income readout), so no
// payout crosses them.
//
//   text.SetData(ConvertPosFieldToUI(character), BInterger::FormattedValue(gain, 3));
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/MySpawnPool.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine

namespace chipmerge {

class ContentAnimator;

class PowerTextEffect : public SpawnPoolItem {
 public:
  static constexpr const char* kAwakeClip = "Awake";

  engine::Transform* powerIconTrans = nullptr;  // the icon, moved to iconLayer at creation
  engine::Transform* iconLayer = nullptr;       // the turbo effect layer, given by the scene; none: the icon stays
  engine::Transform* piFollowTrans = nullptr;   // the icon's anchor on the label
  engine::GameObject* powerIconGo = nullptr;
  engine::Label* lbl = nullptr;
  engine::Transform* riser = nullptr;    // the part that rises (text and icon anchor)
  // Interface elements whose lower edge the riser stays under while it is below them.
  std::vector<engine::Transform*> ceilings;
  BigInteger power;
  ContentAnimator* cAni = nullptr;

  // Shows the icon, sets the text and places the effect at `position` (interface space).
  void SetData(engine::Vec3 position, const std::string& text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void KeepUnderCeiling();
  engine::Routine Run();
  engine::Ref<engine::GameObject> icon_;  // the moved icon, which this effect owns
};

}  // namespace chipmerge
