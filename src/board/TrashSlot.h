#pragma once
// The trash slot: a chip released over it is discarded (Slot::Release destroys it). It shows a
// hover mark while a dragged chip is over it and plays the discard effect.
#include <string>
#include <vector>

#include "board/IClickSlot.h"
#include "board/IHoverSlot.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/IAnimated.h"

namespace chipmerge {

class ContentAnimator;

class TrashSlot : public engine::Component, public IHoverSlot, public IAnimated, public IClickSlot {
 public:
  const engine::Template* effect = nullptr;  // particle burst of a discard, from the pool (UI2)
  engine::GameObject* horverGo = nullptr;    // hover mark
  bool isHover = false;
  ContentAnimator* cAni = nullptr;           // looked up at creation
  engine::Vec3 effectPos;                    // the trash slot in interface space, computed at start

  bool IsReady() override { return true; }
  int SlotIndex() override { return -1; }
  std::vector<std::string> GetAnimationNames() const override { return {"Trash"}; }
  void Click(engine::Vec2 /*point*/) override {}

  // The discard effect, played by the slot that discards its chip here.
  void TrahsAni();
  void OnHover(IHoverSlot* hSlot);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void ShowHover(bool show);
};

}  // namespace chipmerge
