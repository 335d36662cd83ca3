#pragma once
// "Next" and "previous" buttons that cycle through the offered languages, wrapping around at
// both ends.
#include <functional>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class LanguageSelector : public engine::Component {
 public:
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Button> previous;

  // Called after every selection: the board's counter refresh (ItemCounter::RefreshAll) belongs
  // here, so price and count labels redraw in the new language.
  static inline std::function<void()> onSelected;

  // One step forward (d > 0) or back (otherwise) from the current language in
  // LocalizationAssistant::languages; a current language not in the list counts as index -1.
  void Select(int d);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription nextClick_;
  engine::Subscription previousClick_;
};

}  // namespace chipmerge
