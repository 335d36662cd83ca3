#pragma once
// The board camera. Pages switch it: one tagged "BGOFF" turns it off, else one tagged "BGON" turns it
// on, and any other page leaves it as it is (listened to while this component is enabled).
#include "core/ComponentAssistant.h"
#include "ui/UIAssistant.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"

namespace engine {
class Camera;
}

namespace chipmerge {

class GameCamera : public ComponentAssistant<GameCamera> {
 public:
  static constexpr const char* kOffTag = "BGOFF";
  static constexpr const char* kOnTag = "BGON";

  engine::Camera* camera = nullptr;
  static inline engine::Transform* mTrans = nullptr;  // the board camera's transform, set at creation
  bool animate = false;
  engine::Vec3 targetPosition;
  float targetSize = 0;
  float _width = 9;
  float _height = 9;
  float slot_offset = 0.7f;  // not used

  ~GameCamera() override;

  // A page tagged "BGOFF" switches `target` off, else one tagged "BGON" switches it on.
  static void FollowPageTags(engine::Camera* target, const UIAssistant::Page& page);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription onShowPage_;
  engine::Transform* ownTrans_ = nullptr;
};

}  // namespace chipmerge
