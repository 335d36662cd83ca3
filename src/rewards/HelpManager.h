#pragma once
// The tutorial. Popups that open on their own wait while a tutorial step is shown; until the
// tutorial exists no step ever is.
#include "core/ComponentAssistant.h"

namespace chipmerge {

class HelpManager : public ComponentAssistant<HelpManager> {
 public:
  static inline bool IsHelping = false;  // a tutorial step is on screen
};

}  // namespace chipmerge
