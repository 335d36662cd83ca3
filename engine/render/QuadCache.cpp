/*
 * Bakes scaled, turned and tinted quads into SDL target textures. Get records the frame in which a
 * key was last asked for and builds the result only when the key returns in a different frame;
 * until then it answers null. Build, Trim, Forget and Clear keep pixels_ equal to the area of the
 * held results, which the budget check relies on. Trim must be given the same frame counter as
 * Get, as it compares the two.
 */
#include "engine/render/QuadCache.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr long long kPixelBudget = 8ll << 20;  // 32 MB of cached pictures at most
}

size_t QuadCache::Hash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  // The running hash enters each step, so the order of the fields counts: 20 by 30 and 30 by 20
  // normally hash differently.
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.angle, k.flip, static_cast<int>(k.tint)})
    h ^= static_cast<size_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// The pointer leads into the map. Adding other keys leaves it valid, but Trim, Forget or Clear may
// erase the entry behind it.
const QuadCache::Entry* QuadCache::Get(const Key& key, long long frame) {
  auto [it, added] = entries_.try_emplace(key);
  Entry& entry = it->second;
  // Read before it is overwritten, since the test below needs the frame of the previous request.
  const long long previous = entry.lastUsed;
  entry.lastUsed = frame;
  if (entry.result) return &entry;
  if (added || previous == frame) return nullptr;  // first sight, or several copies in one frame
  // After a failed build the result stays null, so a request in a later frame tries again.
  return Build(key, entry) ? &entry : nullptr;
}

bool QuadCache::Build(const Key& key, Entry& entry) {
  const double radians = key.angle / 100.0 * M_PI / 180.0;
  const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  // An upright quad fills exactly its rectangle; a turned one its bounding box, with a pixel to
  // spare for the filtered edge.
  const bool upright = key.angle == 0;
  // A 100 by 100 quad at 45 degrees spans 141.4, rounded up to 142, plus 2 makes 144.
  const int w = upright ? key.dw : static_cast<int>(std::ceil(key.dw * c + key.dh * s)) + 2;
  const int h = upright ? key.dh : static_cast<int>(std::ceil(key.dw * s + key.dh * c)) + 2;
  // Nothing is evicted to make room; space returns only through Trim, Forget or Clear.
  if (pixels_ + static_cast<long long>(w) * h > kPixelBudget) return false;
  SDL_Texture* result = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!result) return false;
  // The build borrows the renderer's target, and later draws must go where they went before.
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, result);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied (no blending into the transparent target) with the tint and alpha applied, so the draw
  // copies the result untinted.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(key.texture, &mode);
  SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
  // Red is the top byte: a tint of 0xFF8000FF means red 255, green 128, blue 0 and alpha 255.
  SDL_SetTextureColorMod(key.texture, key.tint >> 24, (key.tint >> 16) & 0xFF, (key.tint >> 8) & 0xFF);
  SDL_SetTextureAlphaMod(key.texture, key.tint & 0xFF);
  const SDL_Rect src{key.sx, key.sy, key.sw, key.sh};
  const SDL_FRect dst{(w - key.dw) / 2.f, (h - key.dh) / 2.f, static_cast<float>(key.dw), static_cast<float>(key.dh)};
  SDL_RenderCopyExF(renderer_, key.texture, &src, &dst, key.angle / 100.0, nullptr,
                    static_cast<SDL_RendererFlip>(key.flip));
  SDL_SetTextureBlendMode(key.texture, mode);
  // Must run while the result is still the render target, because it reads the pixels back from
  // there. Faded results have no opaque pixel, and turned ones have a transparent margin in each
  // row, so neither is searched.
  if (upright && (key.tint & 0xFF) == 0xFF) FindOpaqueRows(w, h, entry);
  SDL_SetRenderTarget(renderer_, previousTarget);
  SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
  entry.result = result;
  ++builds_;
  entry.w = w;
  entry.h = h;
  pixels_ += static_cast<long long>(w) * h;
  return true;
}

void QuadCache::FindOpaqueRows(int w, int h, Entry& entry) {
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  // If reading fails, the opaque range stays empty.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return;
  auto opaqueRow = [&](int y) {
    for (int x = 0; x < w; ++x)
      if ((pixels[static_cast<size_t>(y) * w + x] >> 24) != 0xFF) return false;
    return true;
  };
  // The longest run of opaque rows.
  for (int y = 0; y < h;) {
    if (!opaqueRow(y)) {
      ++y;
      continue;
    }
    int end = y + 1;
    while (end < h && opaqueRow(end)) ++end;
    // Between runs of equal length the upper one stays.
    if (end - y > entry.opaqueBottom - entry.opaqueTop) {
      entry.opaqueTop = y;
      entry.opaqueBottom = end;
    }
    y = end;
  }
}

void QuadCache::Trim(long long frame, long long maxAge) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // At frame 100 with a maxAge of 60, an entry last used in frame 40 stays and one from frame 39
    // goes.
    if (frame - it->second.lastUsed > maxAge) {
      if (it->second.result) {
        SDL_DestroyTexture(it->second.result);
        pixels_ -= static_cast<long long>(it->second.w) * it->second.h;
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void QuadCache::Forget(SDL_Texture* texture) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->first.texture == texture) {
      if (it->second.result) {
        SDL_DestroyTexture(it->second.result);
        pixels_ -= static_cast<long long>(it->second.w) * it->second.h;
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void QuadCache::Clear() {
  for (auto& [key, entry] : entries_)
    if (entry.result) SDL_DestroyTexture(entry.result);
  entries_.clear();
  // builds_ is left as it is, so it counts over the life of the cache.
  pixels_ = 0;
}

}  // namespace engine
