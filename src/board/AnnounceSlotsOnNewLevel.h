#pragma once
// Announces the slots a new highest level opens (AutoActiveSlot::OnChangeSlot) once the new-chip
// window has closed and the level is reached: the level-up reward popup will take this over when it
// exists.
#include "board/AutoActiveSlot.h"
#include "board/ChipManager.h"
#include "engine/core/Object.h"

namespace chipmerge {

class AnnounceSlotsOnNewLevel : public engine::Component {
 protected:
  void OnEnable() override {
    Listen(ChipManager::OnChangeLastChipLevel, [](int) { AutoActiveSlot::OnChangeSlot.Invoke(); });
  }
};

}  // namespace chipmerge
