#pragma once
// Shrinks an RGBA picture by a whole factor for small screenshots: each pixel of the result is the
// mean of a factor x factor block of the original, so thin lines and text fade rather than vanish.
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // rows top to bottom, 4 bytes a pixel, no padding
};

// `pitch` is the bytes from one row to the next. A size that the factor does not divide leaves
// narrower blocks at the right and bottom edges, averaged over the pixels they hold. A factor of
// 1 or less copies the picture.
RgbaPixels ShrinkPixels(const std::uint8_t* pixels, int width, int height, int pitch, int factor);

}  // namespace engine
