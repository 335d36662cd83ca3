#pragma once
// Pictures: pixel data kept in memory (Texture) and named regions of it (Sprite).
//
// The art is SVG under content/art/, rasterized at build time to PNG at twice its own size. A sprite is
// found by name: the file's path below the art folder without extension ("circle", "ui/panel").
// Where the PNGs are: SetDirectory's, else the application's asset folder "art" (AssetFolder).
//
// An SVG may carry hints on its root element, in its own units:
//   data-slice="left bottom right top"  the 9-patch border for sliced images
//   data-pivot="x y"                    the normalized pivot (default 0.5 0.5)
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory (32-bit RGBA). Each renderer makes its own GPU copy on first use and drops it
// when the texture goes away.
class Texture {
 public:
  // Takes ownership of the surface (converted to 32-bit RGBA if needed); null on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  static std::shared_ptr<Texture> Load(const std::string& path);  // PNG (or anything SDL2_image reads)
  // A plain block of one colour (tests and placeholders).
  static std::shared_ptr<Texture> Solid(int width, int height, Color color);
  // A disc of one colour filling the square, its edge smoothed over one pixel.
  static std::shared_ptr<Texture> Disc(int diameter, Color color);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const;
  int height() const;
  uint64_t id() const { return id_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  explicit Texture(SDL_Surface* surface);
  SDL_Surface* surface_;
  uint64_t id_;
};

// The four borders of a 9-patch, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;                   // region of the texture in pixels, x/y from its top-left corner
  Vec2 pivot{0.5f, 0.5f};      // normalized point of the region, origin bottom-left
  float pixelsPerUnit = 200;   // texture pixels per world unit: 100 SVG units make one world unit
  float pixelScale = 2;        // texture pixels per canvas unit: the art's own size on an interface
  SpriteBorder border;

  Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  Vec2 nativeSize() const { return {rect.w / pixelScale, rect.h / pixelScale}; }
};

class Sprites {
 public:
  // The sprite of that name (loaded on first use), or null with one warning per missing name.
  static const Sprite* Get(std::string_view name);
  // Registers a sprite made at run time (replacing one of the same name); the returned one lives
  // until Clear().
  static const Sprite* Add(Sprite sprite);
  // Every sprite the art folder holds, by name, sorted.
  static std::vector<std::string> Names();
  // Loads every sprite of the art folder now (a scene's preparation step).
  static void LoadAll();

  static std::string Directory();
  static void SetDirectory(std::string directory);  // empty: find it again
  // Forgets every sprite; pointers handed out before become invalid.
  static void Clear();
};

}  // namespace engine
