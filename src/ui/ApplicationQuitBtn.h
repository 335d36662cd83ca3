#pragma once
// An interface button that quits the game: the engine raises its quit notifications (the profile
// is saved there) and ends the run at the end of the frame.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class ApplicationQuitBtn : public engine::Component {
 public:
  // The button clicked; the one on this object when not set.
  engine::Ref<engine::Button> button;

  void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace chipmerge
