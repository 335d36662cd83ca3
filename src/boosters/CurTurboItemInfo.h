#pragma once
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

// The current item's badge: its icon and "+{0:f1}%" of its rate (the page's live label, rebuilt on
// `refreshed`), on every counter refresh.
class CurTurboItemInfo : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Label* effectLbl = nullptr;
  engine::Notification<> refreshed;  // the badge shows the current item

  void Refresh();

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
