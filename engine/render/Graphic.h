#pragma once
// Something an interface tree draws: images and labels. A graphic's colour is its ColorTarget, so
// fades and colour tweens work on it.
#include "engine/core/ColorTarget.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class DrawContext;
class RectTransform;

class Graphic : public Component, public ColorTarget {
 public:
  Color color = Color::White();
  // Whether the pointer can hit it (the event system asks HitTest only of raycast targets).
  bool raycastTarget = true;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Component& ColorComponent() override { return *this; }

  // True when the screen point lies inside the element's (possibly rotated) rectangle and inside the
  // masks above it.
  virtual bool HitTest(Vec2 screenPoint) const;

  // The object's RectTransform (null when the object has none).
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Draws into the current frame; the context holds the clip rectangle and the inherited alpha.
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
