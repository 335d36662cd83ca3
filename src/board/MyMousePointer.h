#pragma once
// A pointer picture for mouse builds (recordings, desktop play): it glides after the mouse at a
// capped speed, plays "ClickDown" and "ClickUp" with the left button, and can be held to one axis
// (H: keep its height, V: keep its x). Present only when a scene adds it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace chipmerge {

class ContentAnimator;

class MyMousePointer : public engine::Component {
 public:
  static constexpr const char* kClickDown = "ClickDown";
  static constexpr const char* kClickUp = "ClickUp";

  engine::Transform* fingerTrans = nullptr;  // the picture's transform
  engine::Camera* cam = nullptr;             // turns the mouse position into a world point
  ContentAnimator* ani = nullptr;            // looked up at start
  bool isClicked = false;
  engine::SpriteRenderer* finger = nullptr;  // the picture
  engine::Vec3 beforePos;                    // the picture's position on the previous frame
  engine::Color stopColor = engine::Color::White();
  float dist = 0.01f;          // moved less than this in a frame: standing still
  float curDist = 0;           // moved this frame
  float maxDistDelta = 0.05f;  // world units per frame at most
  bool isTween = false;        // a colour fade runs
  bool isMoving = false;
  bool isHorizental = false;   // keeps the previous frame's y
  bool isVertical = false;     // keeps the previous frame's x
  float moveAfterDelay = 3;
  bool isWait = false;         // the colour fade has not ended yet

  // Fades the picture to endColor over `time`, then waits `delay` seconds before isTween clears.
  engine::Routine IChangeColor(engine::Color endColor, float time, float delay);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace chipmerge
