#include "engine/render/DrawContext.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/render/QuadCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); }

bool Intersect(Rect a, Rect b, Rect& out) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  return x1 > x0 && y1 > y0;
}

// What an opaque texture carries as its user data.
char g_opaqueMark;

}  // namespace

void DrawContext::MarkOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &g_opaqueMark); }
bool DrawContext::IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &g_opaqueMark; }

DrawContext::DrawContext(Renderer& renderer)
    : renderer_(renderer), frameHeight_(static_cast<float>(renderer.height())) {}

SDL_Renderer* DrawContext::sdl() const { return renderer_.sdl(); }

void DrawContext::SetClip(const Rect* screenRect) {
  hasClip_ = screenRect != nullptr;
  if (screenRect) clip_ = *screenRect;
  ApplyClip();
}

void DrawContext::SetBaseClip(const Rect* screenRect) {
  hasBaseClip_ = screenRect != nullptr;
  if (screenRect) baseClip_ = *screenRect;
  ApplyClip();
}

void DrawContext::ApplyClip() {
  if (!hasClip_ && !hasBaseClip_) {
    SDL_RenderSetClipRect(sdl(), nullptr);
    return;
  }
  Rect r = hasClip_ ? clip_ : baseClip_;
  if (hasClip_ && hasBaseClip_) Intersect(clip_, baseClip_, r);
  // Screen points (origin bottom-left) to frame pixels (origin top-left); whole pixels, rounded outwards.
  int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.w));
  int top = static_cast<int>(std::floor(frameHeight_ - (r.y + r.h)));
  int bottom = static_cast<int>(std::ceil(frameHeight_ - r.y));
  SDL_Rect c{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  if (c.w == 0 || c.h == 0) c = {-1, -1, 1, 1};  // nothing visible (an empty SDL clip means "no clip")
  SDL_RenderSetClipRect(sdl(), &c);
}

void DrawContext::Quad(const Texture* texture, const Vec2 corners[4], Rect src, Color color, bool flipX, bool flipY) {
  if (!texture) {
    Quad(static_cast<SDL_Texture*>(nullptr), corners, src, color, flipX, flipY);
    return;
  }
  // A picture that cannot be read draws nothing (rather than a block of its tint).
  if (SDL_Texture* t = renderer_.TextureFor(*texture)) Quad(t, corners, src, color, flipX, flipY);
}

void DrawContext::Quad(SDL_Texture* texture, const Vec2 corners[4], Rect src, Color color, bool flipX, bool flipY) {
  const float a = color.a * alpha;
  if (a <= 0.001f) return;
  // The rectangle's own axes on the screen (y up): u along its bottom edge, v along its left edge.
  Vec2 u = corners[1] - corners[0];
  Vec2 v = corners[3] - corners[0];
  float w = u.Length(), h = v.Length();
  if (w < 1e-4f || h < 1e-4f) return;
  float angle = std::atan2(u.y, u.x) / kDeg2Rad;
  if (u.x * v.y - u.y * v.x < 0) flipY = !flipY;  // mirrored: the left edge points down
  Vec2 center = (corners[0] + corners[2]) * 0.5f;
  SDL_FRect dst{center.x - w / 2, frameHeight_ - center.y - h / 2, w, h};
  const bool upright = std::fabs(angle) < 1e-3f;
  if (upright) {
    // Edges on whole pixels: art drawn at its own size stays sharp, and neighbouring quads (the
    // patches of a sliced image) meet without seams.
    float x0 = std::round(dst.x), y0 = std::round(dst.y);
    float x1 = std::round(dst.x + dst.w), y1 = std::round(dst.y + dst.h);
    if (x1 <= x0 || y1 <= y0) return;
    dst = {x0, y0, x1 - x0, y1 - y0};
  }
  if (!texture) {
    // An opaque fill replaces what is under it; blending every pixel of a full-screen background
    // would cost the software renderer more than all the sprites on it.
    SDL_SetRenderDrawBlendMode(sdl(), a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl(), Channel(color.r), Channel(color.g), Channel(color.b), Channel(a));
    if (upright) {
      SDL_RenderFillRectF(sdl(), &dst);
    } else {
      SDL_Vertex vs[4];
      for (int i = 0; i < 4; ++i)
        vs[i] = {{corners[i].x, frameHeight_ - corners[i].y},
                 {Channel(color.r), Channel(color.g), Channel(color.b), Channel(a)}, {0, 0}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(sdl(), nullptr, vs, 4, indices, 6);
    }
    ++drawCalls_;
    return;
  }
  SDL_Rect s{static_cast<int>(std::round(src.x)), static_cast<int>(std::round(src.y)),
             static_cast<int>(std::round(src.w)), static_cast<int>(std::round(src.h))};
  if (s.w <= 0 || s.h <= 0) return;
  const Uint8 tint[4] = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(a)};
  const bool untinted = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  const bool plainCopy = upright && flip == 0 && dst.w == static_cast<float>(s.w) && dst.h == static_cast<float>(s.h);
  if (!(plainCopy && untinted)) {
    if (QuadCache* cache = renderer_.quads()) {
      int turn = upright ? 0 : static_cast<int>(std::lround(-angle * 100)) % 36000;
      if (turn < 0) turn += 36000;
      const uint32_t packed = static_cast<uint32_t>(tint[0]) << 24 | tint[1] << 16 | tint[2] << 8 | tint[3];
      QuadCache::Key key{texture, s.x, s.y, s.w, s.h, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)),
                         turn, flip, packed};
      const long long builds = cache->builds();
      const QuadCache::Entry* entry = cache->Get(key, renderer_.framesDrawn());
      if (cache->builds() != builds) ApplyClip();  // building drew into another target
      if (entry) {
        const int x = static_cast<int>(std::lround(center.x - entry->w / 2.f));
        const int y = static_cast<int>(std::lround(frameHeight_ - center.y - entry->h / 2.f));
        // Blended above and below the opaque rows, copied across them.
        const int bands[4] = {0, entry->opaqueTop, entry->opaqueBottom, entry->h};
        for (int band = 0; band < 3; ++band) {
          const int top = bands[band], height = bands[band + 1] - top;
          if (height <= 0) continue;
          SDL_SetTextureBlendMode(entry->result, band == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          const SDL_Rect from{0, top, entry->w, height};
          const SDL_Rect to{x, y + top, entry->w, height};
          SDL_RenderCopy(sdl(), entry->result, &from, &to);
        }
        ++drawCalls_;
        return;
      }
    }
  }
  SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
  SDL_SetTextureAlphaMod(texture, tint[3]);
  SDL_SetTextureBlendMode(texture, upright && tint[3] == 255 && IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright && flip == 0)
    SDL_RenderCopyF(sdl(), texture, &s, &dst);
  else
    // SDL turns clockwise on a y-down frame: the same visual turn as our counter-clockwise, y up.
    SDL_RenderCopyExF(sdl(), texture, &s, &dst, upright ? 0.0 : -angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  ++drawCalls_;
}

void DrawContext::FillRect(Rect r, Color color) {
  Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  Quad(static_cast<SDL_Texture*>(nullptr), corners, {}, color);
}

void DrawContext::Triangles(const Texture* texture, const std::vector<Vertex>& vertices, Color color) {
  const float a = color.a * alpha;
  if (a <= 0.001f || vertices.size() < 3) return;
  SDL_Texture* t = texture ? renderer_.TextureFor(*texture) : nullptr;
  if (texture && !t) return;
  SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  std::vector<SDL_Vertex> vs;
  vs.reserve(vertices.size());
  const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(a)};
  for (const Vertex& v : vertices) vs.push_back({{v.position.x, frameHeight_ - v.position.y}, c, {v.uv.x, v.uv.y}});
  SDL_RenderGeometry(sdl(), t, vs.data(), static_cast<int>(vs.size() / 3 * 3), nullptr, 0);
  ++drawCalls_;
}

}  // namespace engine
