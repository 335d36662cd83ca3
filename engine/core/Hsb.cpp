/*
 * Converts colours through a six-sector hue wheel; ShiftHsb applies its offsets in Hsb form and
 * carries alpha around the trip, since Hsb cannot hold it.
 */
#include "engine/core/Hsb.h"

#include <algorithm>
#include <cmath>

namespace engine {

Hsb ToHsb(Color c) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  const float span = high - low;
  Hsb out;
  out.b = high;
  out.s = high > 0 ? span / high : 0;
  // Greys stop here with hue 0, which also avoids dividing by zero below.
  if (span <= 0) return out;
  float h;
  if (high == c.r)
    h = (c.g - c.b) / span;
  else if (high == c.g)
    h = 2 + (c.b - c.r) / span;
  else
    h = 4 + (c.r - c.g) / span;
  h /= 6;
  // Red-led colours leaning to blue come out negative: (1, 0, 0.5) gives -0.083, stored as 0.917.
  out.h = h < 0 ? h + 1 : h;
  return out;
}

Color FromHsb(Hsb hsb, float alpha) {
  const float h = (hsb.h - std::floor(hsb.h)) * 6;
  const float s = std::clamp(hsb.s, 0.f, 1.f);
  const float v = std::clamp(hsb.b, 0.f, 1.f);
  // A tiny negative hue can round to exactly 6 above; the remainder wraps it to sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

Color ShiftHsb(Color color, float dh, float ds, float db) {
  Hsb hsb = ToHsb(color);
  hsb.h += dh;
  hsb.s = std::clamp(hsb.s + ds, 0.f, 1.f);
  hsb.b = std::clamp(hsb.b + db, 0.f, 1.f);
  return FromHsb(hsb, color.a);
}

}  // namespace engine
