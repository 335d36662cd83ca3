#pragma once
// A button of the minigame's level menu: picks its level and opens the minigame page, unless a
// panel clip is running.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class MinigamePiglLevelBtn : public engine::Component {
 public:
  int levelIndex = 0;
  engine::Ref<engine::Button> button;  // the one on this object when not set

  void OnClick();

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
