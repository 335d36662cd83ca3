#pragma once
// A button of the "Inhouse" page: one game's store page, or the studio's page of all its games.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class InhouseAppBtn : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;  // the one on this object when not set
  bool isAllGamePage = false;
  std::string pakage;

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
