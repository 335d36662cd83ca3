#pragma once
// What a graphic or a world renderer draws with: textured quads and triangles in screen points
// (origin bottom-left), tinted, clipped, faded by the alpha inherited from canvas groups.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Renderer;
class Texture;

class DrawContext {
 public:
  explicit DrawContext(Renderer& renderer);

  Renderer& renderer() const { return renderer_; }
  SDL_Renderer* sdl() const;

  // Multiplies the alpha of everything drawn (canvas groups).
  float alpha = 1;

  // Restricts drawing to a screen rectangle (intersected with the base clip: the camera's viewport).
  void SetClip(const Rect* screenRect);
  void SetBaseClip(const Rect* screenRect);

  // A textured rectangle given by its corners (bottom-left, bottom-right, top-right, top-left) in screen
  // points; it may be rotated or mirrored. src is the region of the texture in pixels (from its top-left).
  // A null texture fills the rectangle with the colour.
  void Quad(const Texture* texture, const Vec2 corners[4], Rect src, Color color, bool flipX = false,
            bool flipY = false);
  void Quad(SDL_Texture* texture, const Vec2 corners[4], Rect src, Color color, bool flipX = false,
            bool flipY = false);
  void FillRect(Rect screenRect, Color color);

  struct Vertex {
    Vec2 position;  // screen points
    Vec2 uv;        // 0..1 of the texture, from its top-left
  };
  // Triangles (three vertices each), tinted with one colour; a null texture fills them with it.
  void Triangles(const Texture* texture, const std::vector<Vertex>& vertices, Color color);

  // A texture whose every pixel is opaque: an upright draw of it at full alpha replaces what is
  // under it, which the software renderer does many times faster than blending.
  static void MarkOpaque(SDL_Texture* texture);
  static bool IsOpaque(SDL_Texture* texture);

  // Draw calls made through this context (benchmarks look at it).
  long long drawCalls() const { return drawCalls_; }

 private:
  void ApplyClip();
  Renderer& renderer_;
  float frameHeight_;  // screen points (y up) to frame pixels (y down)
  bool hasClip_ = false, hasBaseClip_ = false;
  Rect clip_{}, baseClip_{};
  long long drawCalls_ = 0;
};

}  // namespace engine
