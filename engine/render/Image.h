#pragma once
// An interface image: a sprite drawn into the element's rectangle, tinted by the colour. Without a
// sprite it fills the rectangle with the colour.
#include "engine/render/Graphic.h"

namespace engine {

struct Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;       // 0..1, Filled only
  bool fillClockwise = true;  // Radial360 only
  bool preserveAspect = false;  // Simple and Filled: fit the sprite into the rectangle, centred
  bool fillCenter = true;       // Sliced: draw the middle patch

  // Sizes the rectangle to the sprite's own size (the art's size in canvas units).
  void SetNativeSize();

  void Draw(DrawContext& context) override;
};

}  // namespace engine
