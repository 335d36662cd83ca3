#pragma once
// An interface button that opens a page, or goes back one page. It does nothing (and stays silent)
// while the navigation lock is set or a panel clip runs.
#include <string>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class ShowPageBtn : public engine::Component {
 public:
  std::string page;
  bool isShowPreviousPage = false;
  // The button clicked; the one on this object when not set.
  engine::Ref<engine::Button> button;

  // What a click does.
  void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace chipmerge
