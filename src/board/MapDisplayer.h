#pragma once
// A vertically scrolling map seen through its own camera. It sits on an interface element that takes
// the drags and taps over the map: dragging moves the camera up and down (with inertia that the
// friction slows on real time, so a paused game still scrolls smoothly), never past the lowest and
// the highest content objects; a tap that hits an IActionButton in the map clicks it.
//
//   MapDisplayer::main->IsVisible(node->position())   // 1 below the screen, -1 above, 0 on it
#include <cstdint>

#include "core/ComponentAssistant.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Camera;
}

namespace chipmerge {

class MapDisplayer : public ComponentAssistant<MapDisplayer>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
 public:
  static constexpr float kClickDistance = 100000000.f;

  float friction = 10;   // screen points per frame, taken off the inertia per second
  bool control = true;   // false: drags, taps and inertia do nothing
  engine::Camera* mapCamera = nullptr;
  engine::Transform* mapCameraTrans = nullptr;  // the camera's transform when the scene gives none
  engine::Vec2 inertion;                        // screen points per frame
  bool drag = false;
  uint32_t layermask = engine::LayerBit(0);     // what a tap can hit: the default layer
  engine::Transform* lastBottom = nullptr;      // the lowest content object
  engine::Transform* firstTop = nullptr;        // the highest content object
  float spawnOffset = 0.1f;                     // screen points of slack around the screen

  // Where a world position is against the screen seen by mapCamera: 1 below it, -1 above it, 0 on it.
  int IsVisible(engine::Vec3 position) const;
  // Scrolls by a screen delta, stopping (and ending the inertia) at either end of the content.
  void Move(engine::Vec2 delta);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The camera's transform, or null (logged once) when the scene gave no camera.
  engine::Transform* CameraTransform();
  float ScreenY(const engine::Transform& t) const;
  void WarnOnce(bool& flag, const char* message) const;

  bool warnedCamera_ = false, warnedBottom_ = false, warnedTop_ = false;
};

}  // namespace chipmerge
