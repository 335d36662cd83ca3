/*
 * Turns drags, taps and leftover inertia into camera movement over a map. Drag events and the
 * per-frame update both feed Move, which works in screen points, stops at the two end objects and
 * only then converts the step to world units. The drag flag keeps Update from scrolling while a
 * drag is already doing so.
 */
#include "board/MapDisplayer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "ui/IActionButton.h"

namespace chipmerge {

void MapDisplayer::Awake() {
  if (!mapCameraTrans && mapCamera) mapCameraTrans = &mapCamera->transform();
}

void MapDisplayer::WarnOnce(bool& flag, const char* message) const {
  if (!flag) engine::Log::Error(message);
  flag = true;
}

engine::Transform* MapDisplayer::CameraTransform() {
  if (!mapCamera) {
    WarnOnce(warnedCamera_, "MapDisplayer: the scene gives no mapCamera; the map cannot scroll or be tapped");
    return nullptr;
  }
  if (!mapCameraTrans) mapCameraTrans = &mapCamera->transform();
  return mapCameraTrans;
}

float MapDisplayer::ScreenY(const engine::Transform& t) const {
  return mapCamera->WorldToScreenPoint(t.position()).y;
}

// Without a camera every position counts as on screen.
int MapDisplayer::IsVisible(engine::Vec3 position) const {
  if (!mapCamera) return 0;
  const float y = mapCamera->WorldToScreenPoint(position).y;
  if (y < -spawnOffset) return 1;
  if (y >= engine::Renderer::ScreenSize().y + spawnOffset) return -1;
  return 0;
}

void MapDisplayer::Move(engine::Vec2 delta) {
  if (delta == engine::Vec2{}) return;
  engine::Transform* cameraTrans = CameraTransform();
  if (!cameraTrans) return;

  // A positive delta lifts the content. With lastBottom at -30 and a delta of 50 the sum is 20, so
  // the delta is cut to 30 and the object lands on the screen's lower edge.
  if (lastBottom) {
    const float bottom = ScreenY(*lastBottom);
    if (bottom + delta.y >= 0) {
      delta.y = -bottom;
      inertion = {};
    }
  } else {
    WarnOnce(warnedBottom_, "MapDisplayer: the scene gives no lastBottom; the map has no lower end");
  }
  // Checked second, so when the content is shorter than the screen this end wins over the lower
  // one.
  if (firstTop) {
    const float top = ScreenY(*firstTop);
    if (top + delta.y <= engine::Renderer::ScreenSize().y) {
      delta.y = engine::Renderer::ScreenSize().y - top;
      inertion = {};
    }
  } else {
    WarnOnce(warnedTop_, "MapDisplayer: the scene gives no firstTop; the map has no upper end");
  }

  // Subtracting the converted origin cancels the camera's own position and leaves a pure
  // displacement.
  const engine::Vec3 world = mapCamera->ScreenToWorldPoint({delta.x, delta.y, 0}) -
                             mapCamera->ScreenToWorldPoint({0, 0, 0});
  engine::Vec3 next = cameraTrans->position();
  next.y -= world.y;
  next.z -= world.z;
  // A jump that would put the camera off its own screen is a bad delta, not a scroll.
  if (IsVisible(next) != 0) return;
  cameraTrans->SetPosition(next);
}

void MapDisplayer::Update() {
  if (!control || drag) return;
  Move(inertion);
  const float length = inertion.Length();
  if (length <= 0) return;
  // The floor of 0 keeps friction from reversing the scroll. A length of 8 with friction 10 over
  // 0.1 seconds becomes 7, so the vector is scaled by 7/8.
  const float slowed = std::max(0.f, length - friction * gameObject().engine().time().unscaledDeltaTime);
  inertion = inertion * (slowed / length);
}

void MapDisplayer::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  if (!control) return;
  inertion = {};
  drag = true;
}

void MapDisplayer::OnDrag(engine::PointerEventData& eventData) {
  if (!control) return;
  // Stored before Move, because Move clears it on reaching an end; otherwise the map would keep
  // pushing against that end after release.
  inertion = eventData.delta;
  Move(eventData.delta);
}

// Always taken, so switching control off in the middle of a drag does not leave it dragging.
void MapDisplayer::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  drag = false;
}

void MapDisplayer::OnPointerClick(engine::PointerEventData& eventData) {
  if (!control || !CameraTransform()) return;
  const engine::Ray ray = mapCamera->ScreenPointToRay(eventData.position);
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(ray.origin.xy(), ray.direction.xy(), kClickDistance, layermask);
  engine::GameObject* object = hit.gameObject();
  if (!object) return;
  IActionButton* button = object->GetComponent<IActionButton>();
  if (!button) return;
  // Only a tap that reaches a button stops the inertia.
  button->OnClick();
  drag = false;
  inertion = {};
}

}  // namespace chipmerge
