#pragma once
// A hidden slot that opens by level: once the highest chip level reaches `requireLevel`, the slot's
// object is switched on (its Slot joins the board) and this cover switches itself off. At start the
// level is checked once the board is up; in play the slot waits for OnChangeSlot, which the
// level-up reward popup raises when it closes, so the slot opens with that popup and not at the merge.
//
//   cover.AddComponent<AutoActiveSlot>();   // targetSlot, effectGo and requireLevel set by the scene
//   AutoActiveSlot::OnChangeSlot.Invoke();  // every waiting cover checks the level again
//
// Nothing is stored: the state follows from ChipManager::lastLevel at every start.
#include "engine/core/Engine.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class AutoActiveSlot : public engine::Component {
 public:
  static inline engine::Notification<> OnChangeSlot;

  engine::GameObject* targetSlot = nullptr;    // the hidden slot's object
  const engine::Template* effectGo = nullptr;  // shown where the cover was when it opens in play
  int requireLevel = 0;

  bool isActiveSlot() const { return _isActiveSlot; }
  // Opens the slot when the level is reached (the OnChangeSlot handler).
  void ChangeLevel();

 protected:
  void Start() override;

 private:
  engine::Routine WaitForBoard();
  void SetActiveSlot(bool value);
  bool _isActiveSlot = false;
  // Kept until the slot opens (or the cover goes), even while the cover is switched off.
  engine::Subscription changeSlot_;
};

}  // namespace chipmerge
