/*
 * Marks the slot while the hovered slot is a TrashSlot, and on a discard clears that mark and
 * plays an animation, a pooled burst and a sound.
 */
#include "board/TrashSlot.h"

#include "board/ControlAssistant.h"
#include "core/MySpawnPool.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/ContentAnimator.h"

namespace chipmerge {

void TrashSlot::Awake() { cAni = GetComponent<ContentAnimator>(); }

void TrashSlot::Start() {
  const engine::Vec3 at = transform().position();
  effectPos = MyGameAssistant::main ? MyGameAssistant::main->ConvertPosFieldToUI(at) : at;
}

void TrashSlot::OnEnable() {
  if (ControlAssistant* input = ControlAssistant::main)
    Listen(input->OnHoverSlot, [this](IHoverSlot* hSlot) { OnHover(hSlot); });
}

void TrashSlot::ShowHover(bool show) {
  isHover = show;
  if (horverGo) horverGo->SetActive(show);
}

void TrashSlot::OnHover(IHoverSlot* hSlot) {
  // A null pointer fails the cast just as another kind of slot does, so leaving every slot also
  // clears the mark.
  const bool over = dynamic_cast<TrashSlot*>(hSlot) != nullptr;
  if (over != isHover) ShowHover(over);
}

void TrashSlot::TrahsAni() {
  ShowHover(false);
  if (cAni) cAni->Play("Trash");
  if (effect && MySpawnPool::main) {
    // The burst comes from the pool, so its position is set on each use.
    engine::Transform& burst = MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, *effect);
    burst.SetPosition(effectPos);
  }
  AudioAssistant::Shot("chip destroy");
}

}  // namespace chipmerge
