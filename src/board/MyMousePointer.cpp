/*
 * Moves a picture after the mouse and derives click and movement state from it each frame. Update
 * works in a fixed order: target, axis locks, capped step, click animation, then the distance
 * moved. IChangeColor runs beside it as a routine and, through isTween, freezes the moving state
 * while it lasts.
 */
#include "board/MyMousePointer.h"

#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ContentAnimator.h"

namespace chipmerge {

namespace {

using engine::Input;
using engine::Vec3;

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDelta) {
  const Vec3 delta = to - from;
  const float length = delta.Length();
  // Returning the target itself avoids overshoot and a division by zero. Otherwise a gap of 0.2
  // with a cap of 0.05 covers a quarter of the way.
  if (length <= maxDelta || length == 0) return to;
  return from + delta * (maxDelta / length);
}

}  // namespace

void MyMousePointer::Start() {
  ani = GetComponentInChildren<ContentAnimator>(true);
  if (!fingerTrans) fingerTrans = &transform();
  if (!cam) cam = engine::Camera::Main();
  beforePos = fingerTrans->position();
}

void MyMousePointer::Update() {
  if (Input::GetKeyDown(engine::Key::H)) isHorizental = !isHorizental;
  if (Input::GetKeyDown(engine::Key::V)) isVertical = !isVertical;

  const engine::Vec2 mouse = Input::mousePosition();
  Vec3 target = cam ? cam->ScreenToWorldPoint({mouse.x, mouse.y, 0}) : Vec3(mouse);
  target.z = 0;
  if (isHorizental) target.y = beforePos.y;
  if (isVertical) target.x = beforePos.x;

  const Vec3 now = MoveTowards(fingerTrans->position(), target, maxDistDelta);
  fingerTrans->SetPosition(now);

  const bool held = Input::GetMouseButton(0);
  // Comparing with the stored state plays each animation once per press or release rather than on
  // every frame held.
  if (held && !isClicked) {
    isClicked = true;
    if (ani) ani->Play(kClickDown);
  } else if (!held && isClicked) {
    isClicked = false;
    if (ani) ani->Play(kClickUp);
  }

  // Must be measured before beforePos is overwritten, or it would always be 0.
  curDist = Vec3::Distance(now, beforePos);
  beforePos = now;

  if (isTween) return;
  if (isClicked)
    isMoving = true;
  else if (curDist > dist)
    isMoving = true;
  else if (curDist < dist)
    isMoving = false;
}

engine::Routine MyMousePointer::IChangeColor(engine::Color endColor, float time, float delay) {
  isWait = true;
  isTween = true;
  if (finger)
    // OnKill too: a fade cut short (the picture destroyed) must not leave the wait hanging.
    engine::Tweens::Color(*finger, endColor, time).OnKill([self = engine::Ref<MyMousePointer>(this)] {
      if (self) self->isWait = false;
    });
  else
    isWait = false;
  const auto fading = [this] { return isWait; };  // named: g++ 12 drops captures of a lambda inside co_await
  co_await engine::WaitWhile(fading);
  co_await engine::WaitForSeconds(delay);
  isTween = false;
}

}  // namespace chipmerge
