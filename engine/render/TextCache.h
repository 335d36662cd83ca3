#pragma once
// Rasterized texts kept between frames: a label whose text, font, size, outline and wrapping are
// unchanged is drawn from the cache. Colours are applied when drawing (the text is white), so a
// colour tween does not rasterize again. Entries unused for a while are dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right };

struct TextRequest {
  std::string text;
  const Font* font = nullptr;  // null: the Latin font, or the Korean one when the text needs it
  int size = 32;               // pixels
  int outline = 0;             // pixels
  int wrapWidth = 0;           // 0: no wrapping (lines break only at '\n')
  int fitWidth = 0;            // with fitHeight > 0: lower the size until the text fits fitWidth x fitHeight
  int fitHeight = 0;
  int minSize = 10;            // lower limit when fitting
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1;
  bool operator==(const TextRequest&) const = default;
};

struct TextImage {
  SDL_Texture* fill = nullptr;     // white text with alpha; null for an empty text
  SDL_Texture* outline = nullptr;  // white outline, outline pixels larger on each side; null without one
  int width = 0, height = 0;       // of the fill
  int outlinePx = 0;
  int size = 0;                    // the size used (lower than asked when fitting)
  long long lastUsed = 0;
};

// Line breaking and measuring, shared by the cache and by labels asking their preferred size.
struct TextLines {
  std::vector<std::string> lines;
  std::vector<int> widths;
  int width = 0, height = 0, lineSkip = 0;
};
// Breaks at '\n', and with wrapWidth > 0 between words, or inside a word too long for a line.
TextLines LayoutText(TTF_Font* face, const std::string& utf8, int wrapWidth, float lineSpacing);
// The font a request draws with (the fallback applied).
const Font& ResolveFont(const Font* requested, const std::string& utf8);

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The image of the request, rasterized on a miss; null when no font can be opened.
  const TextImage* Get(const TextRequest& request);
  // Drops entries not used in the last maxAge frames.
  void Trim(long long maxAge);
  // Ends a frame; past a few hundred texts, those not drawn this frame go (a counter that changes
  // every frame would otherwise pile up one picture a frame).
  void NextFrame();
  // Told of every texture the cache destroys.
  std::function<void(SDL_Texture*)> onDestroy;
  void Clear();

  size_t size() const { return entries_.size(); }
  // Pixels of the pictures held (fills and outlines).
  long long pixels() const;
  // Texts rasterized since the cache was made.
  long long rasterizations() const { return rasterizations_; }

 private:
  struct Hash {
    size_t operator()(const TextRequest& r) const;
  };
  TextImage Rasterize(const TextRequest& request);
  void Destroy(TextImage& image);
  SDL_Renderer* renderer_;
  std::unordered_map<TextRequest, TextImage, Hash> entries_;
  long long frame_ = 0;
  long long rasterizations_ = 0;
};

}  // namespace engine
