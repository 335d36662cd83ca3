#pragma once
// The turbo's tutorial step: an overlay that asks for a number of taps ("Help/turbo" with the taps
// left). Every press on it counts down, updates the text and taps the turbo at the press point;
// once the count is used up the step is done (HelpManager::CurHelpClick, asked again every frame
// until no panel clip holds it back).
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Label;
}

namespace chipmerge {

class HelpTurbo : public engine::Component, public engine::IPointerDownHandler {
 public:
  int TouchCount = 5;
  engine::Label* lbl = nullptr;

  void OnPointerDown(engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
};

}  // namespace chipmerge
