#pragma once
// The device back key (Escape on a desktop) presses the back button enabled last. Each enabled
// back button is on `lList`, in order of enabling; only the top one reacts to the key, and one key
// press clicks one button, even when that click hands the top of the list to another one.
//
// With `isShowPreviousPage` or a `pageName`, the button's click goes back or opens that page
// (unless a panel clip runs or the navigation lock is set); otherwise it keeps the click the scene
// gave it (a popup's own close button, say) and the key presses that.
#include <string>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class AndroidBackButton : public engine::Component {
 public:
  // Enabled back buttons, oldest first.
  static inline std::vector<AndroidBackButton*> lList;

  // The button the key presses; the one on this object when not set.
  engine::Ref<engine::Button> button;
  bool isShowPreviousPage = false;
  std::string pageName;

  // The button on top of `lList`, or null.
  static AndroidBackButton* Top();
  // What the page handler does on a click.
  void OnBackClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline long long handledFrame_ = -1;  // the input frame whose key press was used
};

}  // namespace chipmerge
