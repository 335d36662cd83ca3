#pragma once
// Hue, saturation and brightness (each 0..1) of a colour, and back: for shading a colour lighter,
// darker or paler by steps that look even.
//
//   Color pale = ShiftHsb(color, +0.05f, -0.4f, +0.4f);   // hue wraps; the others are clamped
#include "engine/core/Math.h"

namespace engine {

struct Hsb {
  float h = 0, s = 0, b = 0;
};

Hsb ToHsb(Color color);
Color FromHsb(Hsb hsb, float alpha = 1);
Color ShiftHsb(Color color, float dh, float ds, float db);

}  // namespace engine
