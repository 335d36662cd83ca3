#pragma once
// A button: a click (a press and a release over it) raises onClick while it is interactable.
#include "engine/core/Notification.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Notification<> onClick;

  // Clicks it as a finger would: nothing happens unless it is active and interactable.
  bool Click();

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
