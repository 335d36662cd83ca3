/*
 * Turns text requests into white SDL textures and keeps them keyed by the request, so a repeated
 * text need not be rasterized again. A request gets one font, is broken into lines, is shrunk by
 * search when it has a box to fit, and is then drawn into a fill and, if asked for, a larger
 * outline. Get stamps each entry with the current frame, and NextFrame uses the stamps to drop
 * idle entries once there are too many. The renderer must outlive the cache, whose textures belong
 * to it.
 */
#include "engine/render/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the UTF-8 character starting at i.
size_t CharLength(const std::string& s, size_t i) {
  // Counts at least one byte, so callers move forward even on broken UTF-8.
  size_t n = 1;
  while (i + n < s.size() && IsContinuation(static_cast<unsigned char>(s[i + n]))) ++n;
  return n;
}

int Width(TTF_Font* face, const std::string& text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(face, text.c_str(), &w, &h);
  return w;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

// Lines of one paragraph broken to fit the width: between words where possible, inside a word that
// alone is too long for a line (long Korean or German words, numbers).
void WrapParagraph(TTF_Font* face, const std::string& paragraph, int width, std::vector<std::string>& out) {
  // Words keep their trailing spaces, so joining them gives the paragraph back.
  std::vector<std::string> words;
  std::string current;
  for (size_t i = 0; i < paragraph.size();) {
    size_t n = CharLength(paragraph, i);
    const bool space = n == 1 && (paragraph[i] == ' ' || paragraph[i] == '\t');
    // A word ends where other text follows a space: "ab cd" gives "ab " and "cd", and leading
    // spaces form a word of their own.
    if (!space && !current.empty() && (current.back() == ' ' || current.back() == '\t')) {
      words.push_back(current);
      current.clear();
    }
    current.append(paragraph, i, n);
    i += n;
  }
  if (!current.empty()) words.push_back(current);

  std::string line;
  for (const std::string& word : words) {
    // Trailing spaces are left out of the measure, so they may hang over the edge without forcing
    // a break.
    if (Width(face, TrimRight(line + word)) <= width) {
      line += word;
      continue;
    }
    if (!TrimRight(line).empty()) out.push_back(TrimRight(line));
    line.clear();
    if (Width(face, TrimRight(word)) <= width) {
      line = word;
      continue;
    }
    // Break the word itself, character by character.
    for (size_t i = 0; i < word.size();) {
      size_t n = CharLength(word, i);
      std::string next = line + word.substr(i, n);
      // An empty line takes its first character even when that alone is too wide; otherwise an
      // empty line would be emitted before it.
      if (!line.empty() && Width(face, TrimRight(next)) > width) {
        out.push_back(line);
        line = word.substr(i, n);
      } else {
        line = next;
      }
      i += n;
    }
  }
  // Pushed even when empty, so an empty paragraph still takes up a line.
  out.push_back(TrimRight(line));
}

// Coverage of the source spread over the destination: the larger alpha wins, the colour stays white.
void MaxAlpha(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  SDL_LockSurface(src);
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      const Uint32 a = s[sx] >> 24;
      // Lines can overlap when the spacing is tight. Keeping the larger alpha, 200 rather than 80,
      // stops the faint edge of one line from cutting into another.
      if (a > (d[dx] >> 24)) d[dx] = (a << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(src);
}

// The caller frees the result, which is null when rendering or conversion fails. MaxAlpha relies
// on the ARGB layout, with alpha in the top byte.
SDL_Surface* RenderWhite(TTF_Font* face, const std::string& line) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

bool IsAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

TextLines LayoutText(TTF_Font* face, const std::string& utf8, int wrapWidth, float lineSpacing) {
  TextLines out;
  if (!face) return out;
  size_t start = 0;
  // A newline always opens another line, so "a\n" gives two and an empty text gives one. The
  // height below relies on there being at least one.
  while (true) {
    size_t end = utf8.find('\n', start);
    std::string paragraph = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (wrapWidth > 0)
      WrapParagraph(face, paragraph, wrapWidth, out.lines);
    else
      out.lines.push_back(paragraph);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  out.lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(face) * lineSpacing));
  for (const auto& line : out.lines) {
    out.widths.push_back(Width(face, line));
    out.width = std::max(out.width, out.widths.back());
  }
  // The last line takes the font's height instead of a skip: three lines with skip 20 and height
  // 24 make 2 * 20 + 24 = 64.
  out.height = out.lineSkip * static_cast<int>(out.lines.size() - 1) + TTF_FontHeight(face);
  return out;
}

// One font serves the whole text. ASCII is taken as covered without asking. The Korean font steps
// in just when it covers the entire text; otherwise the first choice stays, even with gaps.
const Font& ResolveFont(const Font* requested, const std::string& utf8) {
  const Font& primary = requested ? *requested : Font::Latin();
  if (IsAscii(utf8) || primary.Covers(utf8)) return primary;
  // Hangul (or anything else the chosen font lacks): the Korean font covers Latin as well.
  const Font& korean = Font::Korean();
  if (&korean != &primary && korean.Covers(utf8)) return korean;
  return primary;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
TextCache::~TextCache() { Clear(); }

size_t TextCache::Hash::operator()(const TextRequest& r) const {
  size_t h = std::hash<std::string>()(r.text);
  // Folds a field into the running hash. A field mixed in here must also count in equality, or
  // equal requests could hash apart and miss their entry.
  auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  mix(std::hash<const void*>()(r.font));
  mix(static_cast<size_t>(r.size));
  mix(static_cast<size_t>(r.outline));
  mix(static_cast<size_t>(r.wrapWidth));
  mix(static_cast<size_t>(r.fitWidth) * 31 + static_cast<size_t>(r.fitHeight));
  mix(static_cast<size_t>(r.align));
  mix(std::hash<float>()(r.lineSpacing));
  return h;
}

// Failures are cached too: an entry with neither size nor fill gives null and is not rasterized
// again while it stays. Text with nothing visible gives an image with a size but no textures. The
// pointer must not be used once the entry is trimmed or cleared.
const TextImage* TextCache::Get(const TextRequest& request) {
  auto it = entries_.find(request);
  if (it == entries_.end()) it = entries_.emplace(request, Rasterize(request)).first;
  it->second.lastUsed = frame_;
  return it->second.size > 0 || it->second.fill ? &it->second : nullptr;
}

TextImage TextCache::Rasterize(const TextRequest& request) {
  ++rasterizations_;
  TextImage image;
  const Font& font = ResolveFont(request.font, request.text);
  int size = std::max(1, request.size);
  TTF_Font* face = font.Face(size);
  if (!face) return image;
  TextLines layout = LayoutText(face, request.text, request.wrapWidth, request.lineSpacing);
  if (request.fitHeight > 0) {
    auto fits = [&](const TextLines& l) {
      return l.height <= request.fitHeight && (request.fitWidth <= 0 || l.width <= request.fitWidth);
    };
    if (!fits(layout)) {
      // The largest size that fits, between the smallest allowed and the one asked for.
      int lo = std::max(1, std::min(request.minSize, size)), hi = size - 1;
      int best = lo;
      // This binary search counts on smaller sizes taking less room. From size 40 with a minimum
      // of 10, where 30 is the largest that fits, it tries 24, 32, 28, 30 and 31 and keeps 30.
      // When none fits, the smallest allowed size stays and the text overflows the box.
      while (lo <= hi) {
        int mid = (lo + hi) / 2;
        TTF_Font* f = font.Face(mid);
        if (f && fits(LayoutText(f, request.text, request.wrapWidth, request.lineSpacing))) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      size = best;
      face = font.Face(size);
      if (!face) return image;
      layout = LayoutText(face, request.text, request.wrapWidth, request.lineSpacing);
    }
  }
  image.size = size;
  if (layout.width <= 0) return image;  // nothing visible (empty or only spaces)

  std::vector<SDL_Surface*> lines;
  int width = 0;
  for (const auto& line : layout.lines) {
    SDL_Surface* s = line.empty() ? nullptr : RenderWhite(face, line);
    // The box takes its width from the rendered surfaces, not the layout, so no line of the fill
    // is cut off at the side.
    if (s) width = std::max(width, s->w);
    // Empty or failed lines keep a null place, so the index still gives the row.
    lines.push_back(s);
  }
  const int height = layout.height;
  auto lineX = [&](int w, int boxWidth) {
    switch (request.align) {
      case TextAlign::Center: return (boxWidth - w) / 2;
      case TextAlign::Right: return boxWidth - w;
      default: return 0;
    }
  };
  SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (fill) {
    // Transparent but white, so linear filtering at the glyph edges does not mix in black.
    SDL_FillRect(fill, nullptr, 0x00FFFFFFu);
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i]) MaxAlpha(fill, lines[i], lineX(lines[i]->w, width), static_cast<int>(i) * layout.lineSkip);
  }
  for (SDL_Surface* s : lines) SDL_FreeSurface(s);

  SDL_Surface* outline = nullptr;
  if (request.outline > 0 && fill) {
    const int o = request.outline;
    // The outline is a state of the face, so the plain lines must be measured and rendered before
    // this. It is set back to 0 below, or later text drawn with this face would be outlined too.
    TTF_SetFontOutline(face, o);
    // Leaves room for the outline on each side: a fill of 100 x 40 with outline 3 gets 106 x 46.
    outline = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * o, height + 2 * o, 32, SDL_PIXELFORMAT_ARGB8888);
    if (outline) {
      SDL_FillRect(outline, nullptr, 0x00FFFFFFu);
      for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* s = RenderWhite(face, layout.lines[i]);
        if (!s) continue;
        // An outlined line is o pixels larger on each side; its glyphs sit where the plain ones do.
        MaxAlpha(outline, s, lineX(s->w - 2 * o, width), static_cast<int>(i) * layout.lineSkip);
        SDL_FreeSurface(s);
      }
    }
    TTF_SetFontOutline(face, 0);
  }

  // Takes over the surface and frees it whether or not the upload works.
  auto upload = [this](SDL_Surface* s) -> SDL_Texture* {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) {
      Log::Error(std::string("cannot upload a text: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  };
  image.fill = upload(fill);
  image.outline = upload(outline);
  image.width = width;
  image.height = height;
  image.outlinePx = outline ? request.outline : 0;
  return image;
}

void TextCache::NextFrame() {
  constexpr size_t kMaxEntries = 384;
  // Must run before the frame number moves on, so that Trim(0) keeps what the frame just ended has
  // used. The count can stay above the limit when one frame needs more entries than that.
  if (entries_.size() > kMaxEntries) Trim(0);
  ++frame_;
}

void TextCache::Trim(long long maxAge) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxAge) {
      Destroy(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::Clear() {
  for (auto& [key, image] : entries_) Destroy(image);
  entries_.clear();
}

void TextCache::Destroy(TextImage& image) {
  for (SDL_Texture* t : {image.fill, image.outline}) {
    if (!t) continue;
    // Called before the texture is destroyed, while the handle is still valid.
    if (onDestroy) onDestroy(t);
    SDL_DestroyTexture(t);
  }
  image.fill = image.outline = nullptr;
}

// Counts the fill and the larger outline separately: 100 x 40 with outline 3 gives 4000 + 106 * 46
// = 8876.
long long TextCache::pixels() const {
  long long total = 0;
  for (const auto& [request, image] : entries_) {
    if (image.fill) total += static_cast<long long>(image.width) * image.height;
    if (image.outline)
      total += static_cast<long long>(image.width + 2 * image.outlinePx) * (image.height + 2 * image.outlinePx);
  }
  return total;
}

}  // namespace engine
