#pragma once
// An interface text drawn with SDL2_ttf inside the element's rectangle: size, colour, outline,
// alignment, wrapping (Korean too). The rasterized text is cached, so an unchanged label costs one
// texture copy a frame; changing only its colour does not rasterize it again.
#include <string>

#include "engine/render/Graphic.h"

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Label : public Graphic {
 public:
  std::string text;             // UTF-8
  float fontSize = 32;          // canvas units (pixels of the logical screen)
  const Font* font = nullptr;   // null: the Latin font; text with glyphs it lacks (Hangul) uses the Korean one
  Color outlineColor = Color::Black();
  float outlineWidth = 0;       // pixels around each glyph; 0: no outline
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;             // break lines at the rectangle's width
  bool shrinkToFit = false;     // lower the size (down to minFontSize) until the text fits the rectangle
  float minFontSize = 10;
  float lineSpacing = 1;        // multiple of the font's line height

  // The size the text takes: unwrapped, or wrapped at maxWidth when it is > 0.
  Vec2 PreferredSize(float maxWidth = 0) const;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
