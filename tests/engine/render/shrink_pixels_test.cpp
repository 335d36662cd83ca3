/*
 * Checks that ShrinkPixels averages square blocks of an RGBA picture into single pixels. Picture
 * builds the input from a table of red values, and the loop compares size, packing and channels
 * with the wanted table. Input rows carry padding, while output rows are expected without it.
 */
#include "engine/render/ShrinkPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ShrinkPixels;

// One channel's value per pixel, the others 0 (red) or 255 (alpha), rows padded to `pitch` bytes
// with a value that must never show.
std::vector<std::uint8_t> Picture(const std::vector<std::vector<int>>& reds, int pitch) {
  // The filler 77 differs from the values around it, so padding bytes read as pixels would shift a
  // mean.
  std::vector<std::uint8_t> bytes(reds.size() * pitch, 77);
  for (size_t y = 0; y < reds.size(); ++y)
    for (size_t x = 0; x < reds[y].size(); ++x) {
      std::uint8_t* p = &bytes[y * pitch + x * 4];
      p[0] = static_cast<std::uint8_t>(reds[y][x]);
      p[1] = 0;
      p[2] = 0;
      p[3] = 255;
    }
  return bytes;
}

struct Case {
  const char* what;
  std::vector<std::vector<int>> reds;
  int factor;
  std::vector<std::vector<int>> want;
};

TEST(ShrinkPixels, EachPixelIsTheMeanOfItsBlock) {
  // An edge block averages only the pixels it has: in the 3 x 3 case the right column gives (90 +
  // 110) / 2 = 100 and the corner stays 7. A mean of 1 / 4 becomes 0, and 2 / 4 becomes 1.
  const Case cases[] = {
      {"whole blocks", {{0, 100, 200, 200}, {100, 200, 200, 200}}, 2, {{100, 200}}},
      {"rounded to the nearest", {{0, 1}, {0, 0}}, 2, {{0}}},
      {"rounded up from a half", {{0, 1}, {1, 0}}, 2, {{1}}},
      {"narrow edge blocks", {{10, 20, 90}, {30, 40, 110}, {200, 0, 7}}, 2, {{25, 100}, {100, 7}}},
      {"a factor of 1 copies", {{5, 6}, {7, 8}}, 1, {{5, 6}, {7, 8}}},
      {"no factor copies", {{5, 6}}, 0, {{5, 6}}},
  };
  for (const Case& c : cases) {
    const int width = static_cast<int>(c.reds[0].size()), height = static_cast<int>(c.reds.size());
    const int pitch = width * 4 + 8;
    const std::vector<std::uint8_t> bytes = Picture(c.reds, pitch);
    const engine::RgbaPixels out = ShrinkPixels(bytes.data(), width, height, pitch, c.factor);
    // The sizes are asserted first because the loops below index both tables with them.
    ASSERT_EQ(out.height, static_cast<int>(c.want.size())) << c.what;
    ASSERT_EQ(out.width, static_cast<int>(c.want[0].size())) << c.what;
    ASSERT_EQ(out.bytes.size(), static_cast<size_t>(out.width * out.height * 4)) << c.what;
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) {
        const std::uint8_t* p = &out.bytes[(static_cast<size_t>(y) * out.width + x) * 4];
        EXPECT_EQ(p[0], c.want[y][x]) << c.what << " at " << x << "," << y;
        EXPECT_EQ(p[1], 0) << c.what;
        EXPECT_EQ(p[3], 255) << c.what;
      }
  }
}

TEST(ShrinkPixels, NothingToShrinkGivesAnEmptyPicture) {
  const engine::RgbaPixels out = ShrinkPixels(nullptr, 4, 4, 16, 2);
  EXPECT_EQ(out.width, 0);
  EXPECT_TRUE(out.bytes.empty());
}

}  // namespace
