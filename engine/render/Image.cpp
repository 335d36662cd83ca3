/*
 * Turns an image's settings into quads or triangles in the element's local space and sends them to
 * the DrawContext once the Transform has taken their corners to the screen. Draw tries its cases
 * in order and returns after the first that applies: sliced patches, the whole picture, a
 * horizontal or vertical part, and last the radial fan. A partial fill cuts the rectangle and the
 * source region by the same share, so the picture is uncovered rather than squeezed. Local y runs
 * up while texture rows run down, hence the flips in the vertical cases.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Fits a picture of the given shape into the rectangle, centred.
Rect Fit(Rect r, float w, float h) {
  // An empty picture or rectangle has no shape to divide by, so the rectangle comes back
  // unchanged.
  if (w <= 0 || h <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float aspect = w / h;
  // A 200 by 100 picture in a 300 by 100 rectangle (3 > 2) keeps the height, becomes 200 wide and
  // moves in by 50.
  if (r.w / r.h > aspect) {
    float nw = r.h * aspect;
    return {r.x + (r.w - nw) / 2, r.y, nw, r.h};
  }
  float nh = r.w / aspect;
  return {r.x, r.y + (r.h - nh) / 2, r.w, nh};
}

float Normalize360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
  return d < 0 ? d + 360.f : d;
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSizeDelta(sprite->nativeSize());
}

void Image::Draw(DrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (r.w <= 0 || r.h <= 0) return;
  const Transform& t = transform();
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  Rect src = texture ? sprite->rect : Rect{};
  auto toScreen = [&](float x, float y) { return t.TransformPoint({x, y, 0}).xy(); };
  auto quad = [&](Rect local, Rect region) {
    Vec2 corners[4] = {toScreen(local.x, local.y), toScreen(local.x + local.w, local.y),
                       toScreen(local.x + local.w, local.y + local.h), toScreen(local.x, local.y + local.h)};
    context.Quad(texture, corners, region, color);
  };

  if (type == Type::Sliced && texture && !sprite->border.empty()) {
    const SpriteBorder& b = sprite->border;
    const float scale = sprite->pixelScale > 0 ? sprite->pixelScale : 1;
    // Borders are in texture pixels, so the scale takes them to rectangle units: 20 pixels at a
    // pixelScale of 2 cover 10 units. The source columns and rows below keep the unscaled values.
    float L = b.left / scale, R = b.right / scale, B = b.bottom / scale, T = b.top / scale;
    // A rectangle smaller than its borders squeezes them, as the corners must still meet.
    if (L + R > r.w && L + R > 0) {
      // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
      // column vanishes.
      float k = r.w / (L + R);
      L *= k;
      R *= k;
    }
    if (B + T > r.h && B + T > 0) {
      float k = r.h / (B + T);
      B *= k;
      T *= k;
    }
    const float xs[4] = {r.x, r.x + L, r.x + r.w - R, r.x + r.w};
    const float ys[4] = {r.y, r.y + B, r.y + r.h - T, r.y + r.h};
    const float sx[4] = {src.x, src.x + b.left, src.x + src.w - b.right, src.x + src.w};
    // Texture rows run from the top: the bottom patch row is the last one of the texture.
    const float sy[4] = {src.y + src.h, src.y + src.h - b.bottom, src.y + b.top, src.y};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !fillCenter) continue;
        Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        // sy falls as j rises, so sy[j + 1] is the upper edge of the patch in the texture.
        Rect region{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
        if (local.w <= 0 || local.h <= 0 || region.w <= 0 || region.h <= 0) continue;
        quad(local, region);
      }
    return;
  }

  if (preserveAspect && texture && type != Type::Sliced) r = Fit(r, src.w, src.h);

  if (type != Type::Filled || fillAmount >= 1) {
    quad(r, src);
    return;
  }
  // Full fills have already left above; a negative amount clamps to 0 and draws nothing.
  const float f = Clamp01(fillAmount);
  if (f <= 0) return;

  if (fillMethod == FillMethod::Horizontal) {
    Rect local = r, region = src;
    local.w *= f;
    region.w *= f;
    // Filling a quarter from the right of a 100 wide rectangle starts at 75, in the picture as
    // well as on the screen.
    if (fillOrigin == Right) {
      local.x += r.w * (1 - f);
      region.x += src.w * (1 - f);
    }
    quad(local, region);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    Rect local = r, region = src;
    local.h *= f;
    region.h *= f;
    if (fillOrigin == Top)
      local.y += r.h * (1 - f);
    else
      region.y += src.h * (1 - f);  // the bottom of the picture is the end of the texture rows
    quad(local, region);
    return;
  }

  // Radial360: the part of the rectangle inside the swept angle, as a fan around its centre.
  static const float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
  const float sweep = 360.f * f;
  const float sign = fillClockwise ? -1.f : 1.f;  // y is up: clockwise turns the angle down
  const Vec2 c = r.Center();
  const float hw = r.w / 2, hh = r.h / 2;
  std::vector<float> steps{0};
  for (Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
    // A corner inside the sweep needs its own fan point, or the edge would cut straight across it.
    // For a square filled a quarter clockwise from the bottom, the lower left corner lies at 45 of
    // 90 degrees, so the steps are 0, 45, 90 and make two triangles.
    float s = Normalize360((std::atan2(corner.y, corner.x) / kDeg2Rad - start) * sign);
    if (s > 0 && s < sweep) steps.push_back(s);
  }
  steps.push_back(sweep);
  std::sort(steps.begin(), steps.end());
  auto edgePoint = [&](float s) {
    const float a = (start + sign * s) * kDeg2Rad;
    const float dx = std::cos(a), dy = std::sin(a);
    // The ray is stretched until it meets the nearer side. A direction almost parallel to a side
    // skips that division, which would otherwise be by nearly zero.
    float k = 1e30f;
    if (std::fabs(dx) > 1e-6f) k = std::min(k, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) k = std::min(k, hh / std::fabs(dy));
    return Vec2{c.x + dx * k, c.y + dy * k};
  };
  const float tw = texture ? static_cast<float>(texture->width()) : 1;
  const float th = texture ? static_cast<float>(texture->height()) : 1;
  auto vertex = [&](Vec2 p) {
    // Shares of the rectangle, 0 to 1, become normalized texture coordinates; 1 - v turns the
    // upward y into downward rows.
    const float u = (p.x - r.x) / r.w, v = (p.y - r.y) / r.h;
    return DrawContext::Vertex{toScreen(p.x, p.y), {(src.x + u * src.w) / tw, (src.y + (1 - v) * src.h) / th}};
  };
  std::vector<DrawContext::Vertex> vertices;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    vertices.push_back(vertex(c));
    vertices.push_back(vertex(edgePoint(steps[i])));
    vertices.push_back(vertex(edgePoint(steps[i + 1])));
  }
  context.Triangles(texture, vertices, color);
}

}  // namespace engine
