/*
 * Draws a world-space string as one or two textured quads taken from the shared text cache. Draw
 * turns world sizes into pixels to build the cache request, then lays the returned picture out in
 * local units and projects its corners through the camera.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

namespace engine {

void TextRenderer::Draw(DrawContext& context, const Camera& camera) {
  if (text.empty() || fontSize <= 0) return;
  const float ppu = camera.pixelsPerUnit();
  // Rasterized at the camera's zoom; the Transform's scale (a punch) stretches the picture instead,
  // so an animated scale does not rasterize every frame.
  TextRequest request;
  request.text = text;
  request.font = font;
  // A fontSize of 0.5 at 100 pixels per unit asks for size 50; the floor of 1 keeps the request
  // usable when zoomed far out.
  request.size = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
  request.outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth))) : 0;
  request.align = static_cast<TextAlign>(static_cast<int>(anchor) % 3);
  const TextImage* image = context.renderer().text().Get(request);
  if (!image || !image->fill) return;
  const float w = image->width / ppu, h = image->height / ppu;
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  const float x = -w * 0.5f * static_cast<float>(column);  // left, centre, right
  // Row 0 gives y = -h, so the text hangs below the position; row 2 gives 0, so it stands on it.
  const float y = -h + h * 0.5f * static_cast<float>(row);  // upper, middle, lower
  const Transform& t = transform();
  auto draw = [&](SDL_Texture* texture, float pad, Color c) {
    const float x0 = x - pad, y0 = y - pad, x1 = x + w + pad, y1 = y + h + pad;
    Vec2 corners[4] = {camera.WorldToScreenPoint(t.TransformPoint({x0, y0, 0})).xy(),
                       camera.WorldToScreenPoint(t.TransformPoint({x1, y0, 0})).xy(),
                       camera.WorldToScreenPoint(t.TransformPoint({x1, y1, 0})).xy(),
                       camera.WorldToScreenPoint(t.TransformPoint({x0, y1, 0})).xy()};
    // Scaling back by ppu recovers the picture's pixel size, pad included; rounding below removes
    // float error.
    const float tw = (x1 - x0) * ppu, th = (y1 - y0) * ppu;
    context.Quad(texture, corners, {0, 0, std::round(tw), std::round(th)}, c);
  };
  // Drawn first so the fill covers it, with the fill's alpha so both fade together.
  if (image->outline) {
    Color oc = outlineColor;
    oc.a *= color.a;
    draw(image->outline, static_cast<float>(image->outlinePx) / ppu, oc);
  }
  draw(image->fill, 0, color);
}

}  // namespace engine
