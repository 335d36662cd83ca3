#pragma once
// A button that loads a scene at once when clicked.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class LoadSceneBtn : public engine::Component {
 public:
  std::string loadScene;
  engine::Ref<engine::Button> btn;  // the button on this object when not set

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace chipmerge
