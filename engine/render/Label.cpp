/*
 * Draws text by asking the renderer's text cache for a rasterized image and placing it in the
 * rectangle by the alignment, outline first and fill on top. Draw puts no colour into the request;
 * colours are applied when the finished images are drawn. PreferredSize measures through
 * LayoutText instead, without regard to the rectangle, wrap or shrinkToFit.
 */
#include "engine/render/Label.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

namespace engine {

namespace {

// The anchors are declared row by row in threes, so MiddleRight, value 5, gives column 2 and row
// 1. Reordering the enum would break both functions.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

int Pixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

}  // namespace

Vec2 Label::PreferredSize(float maxWidth) const {
  if (text.empty()) return {};
  const Font& f = ResolveFont(font, text);
  TTF_Font* face = f.Face(Pixels(fontSize));
  if (!face) return {};
  TextLines layout = LayoutText(face, text, maxWidth > 0 ? static_cast<int>(maxWidth) : 0, lineSpacing);
  // The outline lies on both sides of the text: a width of 3 adds 6 each way.
  const float o = outlineWidth > 0 ? 2.f * Pixels(outlineWidth) : 0.f;
  return {static_cast<float>(layout.width) + o, static_cast<float>(layout.height) + o};
}

void Label::Draw(DrawContext& context) {
  if (text.empty()) return;
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();

  TextRequest request;
  request.text = text;
  request.font = font;
  request.size = Pixels(fontSize);
  request.outline = outlineWidth > 0 ? Pixels(outlineWidth) : 0;
  // 0 stands for no wrapping, so a rectangle narrower than one unit must still ask for 1.
  request.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.w))) : 0;
  if (shrinkToFit) {
    request.fitWidth = std::max(1, static_cast<int>(std::floor(r.w)));
    request.fitHeight = std::max(1, static_cast<int>(std::floor(r.h)));
    request.minSize = Pixels(minFontSize);
  }
  request.align = static_cast<TextAlign>(Column(alignment));
  request.lineSpacing = lineSpacing;
  const TextImage* image = context.renderer().text().Get(request);
  if (!image || !image->fill) return;

  const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
  float x = r.x, y = r.y;
  // Text larger than the rectangle is not cut here: 140 wide, centred in 100, it starts 20 before
  // the left edge.
  switch (Column(alignment)) {
    case 1: x = r.x + (r.w - w) / 2; break;
    case 2: x = r.x + r.w - w; break;
    default: break;
  }
  switch (Row(alignment)) {
    case 0: y = r.y + r.h - h; break;
    case 1: y = r.y + (r.h - h) / 2; break;
    default: break;
  }
  const Transform& t = transform();
  auto corners = [&](Rect b, Vec2 out[4]) {
    out[0] = t.TransformPoint({b.x, b.y, 0}).xy();
    out[1] = t.TransformPoint({b.x + b.w, b.y, 0}).xy();
    out[2] = t.TransformPoint({b.x + b.w, b.y + b.h, 0}).xy();
    out[3] = t.TransformPoint({b.x, b.y + b.h, 0}).xy();
  };
  Vec2 c[4];
  if (image->outline) {
    // Growing the quad by the outline's width on each side keeps the outline centred on the fill.
    const float o = static_cast<float>(image->outlinePx);
    corners({x - o, y - o, w + 2 * o, h + 2 * o}, c);
    Color oc = outlineColor;
    oc.a *= color.a;  // fading the label fades its outline too
    context.Quad(image->outline, c, {0, 0, w + 2 * o, h + 2 * o}, oc);
  }
  corners({x, y, w, h}, c);
  context.Quad(image->fill, c, {0, 0, w, h}, color);
}

}  // namespace engine
