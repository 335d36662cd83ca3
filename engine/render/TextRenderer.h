#pragma once
// Text in the world (a floating "+120" over the board): drawn by the cameras like a sprite, sized in
// world units, rasterized at the size the camera shows it so it stays sharp. Shares the text cache
// with the interface labels.
#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class TextRenderer : public WorldRenderer, public ColorTarget {
 public:
  std::string text;
  float fontSize = 0.5f;           // world units
  const Font* font = nullptr;      // as Label
  Color color = Color::White();
  Color outlineColor = Color::Black();
  float outlineWidth = 0;          // screen points
  TextAnchor anchor = TextAnchor::MiddleCenter;  // the point of the text that sits at the position

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Component& ColorComponent() override { return *this; }

  void Draw(DrawContext& context, const Camera& camera) override;
};

}  // namespace engine
