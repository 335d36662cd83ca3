/*
 * Averages each block of source pixels, channel by channel, into one pixel of a new packed
 * picture; a null pointer or an empty size gives an empty result.
 */
#include "engine/render/ShrinkPixels.h"

#include <algorithm>

namespace engine {

RgbaPixels ShrinkPixels(const std::uint8_t* pixels, int width, int height, int pitch, int factor) {
  factor = std::max(factor, 1);
  RgbaPixels out;
  if (!pixels || width <= 0 || height <= 0) return out;
  // Rounds up so that a partial block still gets a pixel: width 10 at factor 4 gives 3, the last
  // covering columns 8 and 9.
  out.width = (width + factor - 1) / factor;
  out.height = (height + factor - 1) / factor;
  out.bytes.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    const int top = y * factor, bottom = std::min(top + factor, height);
    for (int x = 0; x < out.width; ++x) {
      const int left = x * factor, right = std::min(left + factor, width);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* p = pixels + static_cast<size_t>(row) * pitch + static_cast<size_t>(left) * 4;
        for (int column = left; column < right; ++column, p += 4)
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
      }
      const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
      std::uint8_t* q = &out.bytes[(static_cast<size_t>(y) * out.width + x) * 4];
      // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 3, not 2.
      for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace engine
