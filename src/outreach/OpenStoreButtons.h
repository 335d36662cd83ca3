#pragma once
// Buttons that open a store page: the studio's page (OpenCompanyBtn) and this game's own page
// (OpenAppButton, not while a panel clip runs).
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class OpenCompanyBtn : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;  // the one on this object when not set

 protected:
  void OnEnable() override;
};

class OpenAppButton : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;  // the one on this object when not set

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
