#pragma once
// Switches an offer by whether a rewarded advertisement is ready: `activeOnHasAds` shows while one
// is, `activeOnNoHasAds` while none is, and `btn` is interactable while one is (or always, unless
// `isDeactiveOnBtn`). It asks when it becomes visible and again whenever an advertisement of either
// kind has loaded; asking may start a load. Each of the three may be absent.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace chipmerge {

class MyAdvertising;

class RewardedAdBtn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeOnHasAds;
  engine::Ref<engine::GameObject> activeOnNoHasAds;
  engine::Ref<engine::Button> btn;
  bool isDeactiveOnBtn = false;

  // Asks for a ready rewarded advertisement and shows the answer.
  void Refresh();

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
