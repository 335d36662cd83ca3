#pragma once
// The software renderer scales and turns a picture anew on every draw, and blends a tinted or faded
// one through a slow general path; both cost far more than a plain blended copy. This cache keeps the
// result of quads drawn the same way in more than one frame (a turned sprite, a scaled patch of a
// panel, a tinted label backing, a faint glow) with its tint and alpha baked in, so later frames copy
// it 1:1 untinted. A quad seen only once (a size, an angle or an alpha in the middle of a tween) is
// not cached and costs nothing extra.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class QuadCache {
 public:
  struct Key {
    SDL_Texture* texture;
    int sx, sy, sw, sh;  // source region
    int dw, dh;          // drawn size in pixels
    int angle;           // hundredths of a degree, clockwise on the frame
    int flip;
    uint32_t tint;       // colour and alpha modulation, 8 bits each (RGBA)
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    SDL_Texture* result = nullptr;  // null until the quad has been seen in two frames
    int w = 0, h = 0;               // of the result, centred on the quad's centre
    long long lastUsed = 0;
    // Rows [opaqueTop, opaqueBottom) of the result are fully opaque: copied without blending (the
    // inside of a rounded panel is most of it).
    int opaqueTop = 0, opaqueBottom = 0;
  };

  explicit QuadCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~QuadCache() { Clear(); }
  QuadCache(const QuadCache&) = delete;
  QuadCache& operator=(const QuadCache&) = delete;

  // The cached result for the quad, building it when the quad was already drawn in an earlier frame;
  // null when it should be drawn directly this time.
  const Entry* Get(const Key& key, long long frame);
  void Trim(long long frame, long long maxAge);
  // Drops everything made from a texture that is going away (its address may be reused).
  void Forget(SDL_Texture* texture);
  void Clear();
  size_t size() const { return entries_.size(); }
  long long builds() const { return builds_; }
  long long pixels() const { return pixels_; }

 private:
  struct Hash {
    size_t operator()(const Key& k) const;
  };
  bool Build(const Key& key, Entry& entry);
  void FindOpaqueRows(int w, int h, Entry& entry);  // of the result being built (the render target)
  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, Hash> entries_;
  long long pixels_ = 0;  // held by the results
  long long builds_ = 0;
};

}  // namespace engine
