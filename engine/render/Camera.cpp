/*
 * Converts between world positions and screen pixels for an orthographic camera and keeps the list
 * of enabled cameras. The viewport and screen size give pixelRect, which with orthographicSize
 * gives the scale that both point conversions use. OnEnable and OnDisable maintain the list, and
 * All filters and sorts it for Main.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
uint64_t g_cameraSerial = 0;

// At 90 degrees (1, 0) becomes about (0, 1); zero returns the input exactly, free of rounding.
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Camera::Camera() : serial_(++g_cameraSerial) {}
// Erasing here too keeps a dangling pointer out of the list if OnDisable did not run.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}
void Camera::OnDisable() { std::erase(Enabled(), this); }

Rect Camera::pixelRect() const {
  const Vec2 screen = Renderer::ScreenSize();
  const float w = screen.x, h = screen.y;
  return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1.f;
}

float Camera::pixelsPerUnit() const {
  // orthographicSize is half the visible height: 5 on 1000 pixels gives 100 pixels per unit.
  return orthographicSize > 0 ? pixelRect().h / (2 * orthographicSize) : 1.f;
}

Rect Camera::WorldBounds() const {
  const Vec3 c = transform().position();
  const float hh = orthographicSize, hw = orthographicSize * aspect();
  const float rot = transform().rotation();
  if (rot == 0) return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // The box must hold all turned corners: half sizes 8 and 5 at 90 degrees give about 10 by 16.
  for (Vec2 corner : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) {
    Vec2 p = Rotate(corner, rot);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {c.x + minX, c.y + minY, maxX - minX, maxY - minY};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Rect r = pixelRect();
  const Vec3 c = transform().position();
  // The offset turns against the camera's rotation. At 100 pixels per unit, a point one unit right
  // of an unrotated camera lands 100 pixels right of the viewport's centre.
  const Vec2 d = Rotate({world.x - c.x, world.y - c.y}, -transform().rotation()) * pixelsPerUnit();
  return {r.x + r.w / 2 + d.x, r.y + r.h / 2 + d.y, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect r = pixelRect();
  const Vec3 c = transform().position();
  const Vec2 d = Rotate(Vec2{screen.x - (r.x + r.w / 2), screen.y - (r.y + r.h / 2)} / pixelsPerUnit(),
                        transform().rotation());
  return {c.x + d.x, c.y + d.y, screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
  origin.z = transform().position().z;
  return {origin, {0, 0, 1}};
}

Camera* Camera::Main() {
  // With several tagged cameras, the one of lowest depth wins.
  for (Camera* c : All())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> out;
  for (Camera* c : Enabled())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // The serial settles equal depths by creation order, so the result does not vary between calls.
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->serial_ < b->serial_;
  });
  return out;
}

}  // namespace engine
