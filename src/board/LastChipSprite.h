#pragma once
// An image that shows the interface picture of the highest chip level reached.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace chipmerge {

class LastChipSprite : public engine::Component {
 public:
  engine::Image* image = nullptr;  // looked up on the object at creation when not set

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  engine::Subscription changed_;
};

}  // namespace chipmerge
