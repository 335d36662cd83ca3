/*
 * Keeps one list of enabled world renderers in creation order and draws sprites as quads.
 * Renderers join and leave the list through their enable and disable callbacks. A sprite's corners
 * are laid out around its pivot and moved to world space, then either projected by the camera for
 * drawing or boxed for culling.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
std::vector<WorldRenderer*>& Enabled() {
  static std::vector<WorldRenderer*> renderers;
  return renderers;
}
uint64_t g_rendererSerial = 0;

// The sprite's corners in world space: bottom-left, bottom-right, top-right, top-left.
void WorldCorners(const Transform& t, const Sprite& s, Vec3 out[4]) {
  const Vec2 size = s.worldSize();
  // The pivot lies at the local origin: a size of 2 x 1 with pivot 0.5, 0.5 spans -1 to 1 and -0.5
  // to 0.5.
  const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  const float x1 = x0 + size.x, y1 = y0 + size.y;
  out[0] = t.TransformPoint({x0, y0, 0});
  out[1] = t.TransformPoint({x1, y0, 0});
  out[2] = t.TransformPoint({x1, y1, 0});
  out[3] = t.TransformPoint({x0, y1, 0});
}
}  // namespace

WorldRenderer::WorldRenderer() : serial_(++g_rendererSerial) {}
// Keeps a renderer destroyed while enabled from leaving a dangling pointer in the list.
WorldRenderer::~WorldRenderer() { std::erase(Enabled(), this); }

void WorldRenderer::OnEnable() {
  // Creation order is kept: a renderer enabled again goes back to its place.
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), this) != list.end()) return;
  // With serials 1, 3 and 4 in the list, 2 goes in before 3.
  auto at = std::upper_bound(list.begin(), list.end(), this,
                             [](const WorldRenderer* a, const WorldRenderer* b) { return a->serial_ < b->serial_; });
  list.insert(at, this);
}
void WorldRenderer::OnDisable() { std::erase(Enabled(), this); }

// This is the live list, so enabling or disabling a renderer while looping over it invalidates
// iterators.
const std::vector<WorldRenderer*>& WorldRenderer::All() { return Enabled(); }

void SpriteRenderer::Draw(DrawContext& context, const Camera& camera) {
  if (!sprite || !sprite->texture) return;
  Vec3 world[4];
  WorldCorners(transform(), *sprite, world);
  Vec2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = camera.WorldToScreenPoint(world[i]).xy();
  context.Quad(sprite->texture.get(), screen, sprite->rect, color, flipX, flipY);
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite) return {};
  Vec3 c[4];
  WorldCorners(transform(), *sprite, c);
  // Under rotation any corner can be the outermost, so all four are compared.
  float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
