#pragma once
// A tappable object of the scene. A tap plays "UIButton" and raises OnButtonClicked, unless the
// navigation lock is set or a panel clip runs.
#include "engine/core/Notification.h"
#include "ui/IActionButton.h"

namespace chipmerge {

class ActionButton : public IActionButton {
 public:
  static constexpr const char* kClickSound = "UIButton";

  engine::Notification<> OnButtonClicked;
  engine::Transform* mTrans = nullptr;  // its transform, looked up at creation

  void OnClick() override;

 protected:
  void Awake() override;
};

}  // namespace chipmerge
