#pragma once
// Pictures: pixel data (Texture) and named regions of it (Sprite).
//
// The art is SVG under content/art/, rasterized at build time to PNG at its own size (the size it is drawn at). A sprite is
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

// Pixels (32-bit ARGB). Each renderer makes its own copy on first use and drops it when the texture
// goes away or has not been drawn for a while. A texture read from a file decodes its pixels only
// when a renderer first needs them, and lets go of them again once the renderer holds its own copy:
// a picture nothing draws costs no memory, and one being drawn is held once, by the renderer.
class Texture {
 public:
  // Takes ownership of the surface (converted to 32-bit ARGB if needed); null on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // A PNG whose size is read from its header now and whose pixels are decoded when first needed;
  // null (and an error logged) when the file is no PNG that can be read.
  static std::shared_ptr<Texture> FromFile(const std::string& path);
  static std::shared_ptr<Texture> Load(const std::string& path);  // decoded now (anything SDL2_image reads)
  // A plain block of one colour (tests and placeholders).
  static std::shared_ptr<Texture> Solid(int width, int height, Color color);
  // A disc of one colour filling the square, its edge smoothed over one pixel.
  static std::shared_ptr<Texture> Disc(int diameter, Color color);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  // The pixels, decoded from the file when they are not in memory; null when the file cannot be read.
  SDL_Surface* surface() const;
  // Lets go of the pixels when they can be decoded again from the file (true when it did).
  bool ReleasePixels() const;
  bool decoded() const { return surface_ != nullptr; }
  // Every pixel fully opaque, so a draw at full alpha may replace what is under it instead of
  // blending. Looked at in the pixels when they are in memory (a renderer asks as it makes its
  // copy), else what they showed last time (false before they were ever decoded).
  bool opaque() const;

  // Bytes of decoded pixels held by all textures now, and at most since the start.
  static long long DecodedBytes();
  static long long PeakDecodedBytes();

 private:
  Texture(SDL_Surface* surface, std::string path, int width, int height);
  void Hold(SDL_Surface* surface) const;
  mutable SDL_Surface* surface_;
  mutable bool opaque_ = false;
  std::string path_;  // empty: the pixels exist only in memory
  int width_, height_;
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
  float pixelsPerUnit = 100;   // texture pixels per world unit: 100 SVG units make one world unit
  float pixelScale = 1;        // texture pixels per canvas unit: the art's own size on an interface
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
  // The sprites asked for so far (and those added).
  static std::vector<const Sprite*> Known();
  // Loads every sprite of the art folder now (a scene's preparation step).
  static void LoadAll();

  static std::string Directory();
  static void SetDirectory(std::string directory);  // empty: find it again
  // Forgets every sprite; pointers handed out before become invalid.
  static void Clear();
};

}  // namespace engine
