#pragma once
// The shared counter refresh: every counter label, price button, store row and show/hide mask
// listens to `refresh` and recomputes itself. Whatever changes a count, the power balance or a
// booster calls RefreshAll().
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace chipmerge {

class ItemCounter : public engine::Component {
 public:
  static inline engine::Notification<> refresh;

  static void RefreshAll();
};

}  // namespace chipmerge
