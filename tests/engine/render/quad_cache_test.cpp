#include <SDL2/SDL.h>

#include "RenderFixture.h"
#include "engine/render/QuadCache.h"

namespace render_test {
namespace {

TEST_F(RenderFixture, FramesDrawnFromTheQuadCacheMatchTheFirstFrame) {
  ASSERT_NE(renderer.quads(), nullptr);  // headless draws in software
  MakeCamera("cam", {0, 0, -10}, 6.4f);
  const char* art[] = {"icons/chip", "star", "icons/diamond"};
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 9; ++i) {
    SpriteRenderer& s = MakeSprite("s", {-2.5f + 2.5f * (i % 3), -2.5f + 2.5f * (i / 3), 0}, Color::White(), 1.5f);
    s.sprite = Sprites::Get(art[i % 3]);
    s.transform().SetLocalRotation(static_cast<float>(i * 25));
    s.flipX = i % 2;
    sprites.push_back(&s);
  }
  Canvas& canvas = MakeCanvas("ui");
  Image& panel = MakeImage("panel", canvas.transform(), {60, 60, 600, 250}, Color::Hex(0x4FD1C5), Sprites::Get("ui/panel"));
  panel.type = Image::Type::Sliced;

  auto grab = [&] {
    renderer.DrawFrame();
    std::vector<Color> out;
    for (float y = 3; y < 1280; y += 23)
      for (float x = 3; x < 720; x += 19) out.push_back(renderer.ReadPixel({x, y}));
    return out;
  };
  const auto first = grab();  // drawn directly
  grab();                     // seen again: cached
  const auto cached = grab();
  EXPECT_GT(renderer.quads()->builds(), 9);
  ASSERT_EQ(first.size(), cached.size());
  int different = 0;
  for (size_t i = 0; i < first.size(); ++i) different += !Near(first[i], cached[i], 24.f / 255.f);
  EXPECT_LE(different, static_cast<int>(first.size() / 100)) << "pixels differ beyond filtering noise";

  // A cached quad still takes its renderer's colour.
  sprites[4]->color = kRed;
  panel.color = kGreen;
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel({360, 640}), Color{0.8f, 0, 0}, 0.25f)) << Describe(renderer.ReadPixel({360, 640}));
  EXPECT_TRUE(Near(renderer.ReadPixel({360, 200}), kGreen, 0.05f)) << Describe(renderer.ReadPixel({360, 200}));
}

// The cache bakes a quad's tint and alpha into its picture: drawn from the cache, tinted, faded,
// turned and scaled quads look as they did when drawn directly, over a background they blend with.
TEST_F(RenderFixture, TintedAndFadedQuadsFromTheCacheMatchTheirDirectDraw) {
  struct Look {
    Color color;
    float turn, scale;
  };
  const Look looks[] = {
      {Color::White(), 0, 1},                 // a plain copy: never cached
      {Color{1, 1, 1, 0.16f}, 0, 1},          // a faint glow
      {Color::Hex(0x1E2230, 0.96f), 0, 1.3f},  // a dark tinted backing, scaled
      {Color{0.2f, 0.9f, 0.6f, 1}, 0, 1},     // tinted at full alpha
      {Color{1, 0.5f, 0, 0.55f}, 35, 1.2f},   // tinted, faded and turned
      {Color{1, 1, 1, 0.7f}, 90, 0.8f},       // faded, turned a quarter, shrunk
  };
  MakeCamera("cam", {0, 0, -10}, 6.4f, {0, 0, 1, 1}, 0, Color::Hex(0x6080A0));
  std::vector<SpriteRenderer*> sprites;
  for (size_t i = 0; i < std::size(looks); ++i) {
    SpriteRenderer& s = MakeSprite("s", {-1.8f + 3.6f * static_cast<float>(i % 2), -4.f + 3.6f * static_cast<float>(i / 2), 0},
                                   looks[i].color, looks[i].scale);
    s.sprite = Sprites::Get("icons/diamond");
    s.transform().SetLocalRotation(looks[i].turn);
    sprites.push_back(&s);
  }
  // Each frame read round every quad's centre.
  const Camera& camera = *Camera::All().front();
  auto grab = [&] {
    renderer.DrawFrame();
    std::vector<std::vector<Color>> out;
    for (SpriteRenderer* s : sprites) {
      const Vec3 c = camera.WorldToScreenPoint(s->transform().position());
      out.emplace_back();
      for (float y = c.y - 60; y < c.y + 60; y += 3)
        for (float x = c.x - 60; x < c.x + 60; x += 3) out.back().push_back(renderer.ReadPixel({x, y}));
    }
    return out;
  };
  const auto direct = grab();  // first sight: drawn directly
  grab();                      // seen again: cached
  const auto cached = grab();
  // Every look but the plain copy was made once.
  EXPECT_EQ(renderer.quads()->builds(), static_cast<long long>(std::size(looks)) - 1);
  for (size_t i = 0; i < std::size(looks); ++i) {
    int different = 0;
    for (size_t p = 0; p < direct[i].size(); ++p) different += !Near(direct[i][p], cached[i][p], 24.f / 255.f);
    EXPECT_LE(different, static_cast<int>(direct[i].size() / 50)) << "look " << i;
  }
}

// Rows of a cached picture that are opaque all across are copied without blending, the rows above
// and below them blended: drawn so, a scaled picture with see-through bands lands where it did.
TEST_F(RenderFixture, AScaledPictureWithOpaqueRowsFromTheCacheMatchesItsDirectDraw) {
  auto texture = Texture::Solid(40, 40, kRed);
  SDL_Surface* pixels = texture->surface();
  const SDL_Rect clearBands[] = {{0, 0, 40, 8}, {0, 30, 40, 10}, {12, 16, 6, 4}};  // two bands and a hole
  for (const SDL_Rect& band : clearBands) SDL_FillRect(pixels, &band, SDL_MapRGBA(pixels->format, 0, 0, 0, 0));
  Sprite banded;
  banded.name = "test/banded";
  banded.texture = texture;
  banded.rect = {0, 0, 40, 40};
  MakeCamera("cam", {0, 0, -10}, 6.4f, {0, 0, 1, 1}, 0, kBlue);
  MakeSprite("banded", {0, 0, 0}, Color::White(), 5).sprite = &banded;  // 200 x 200 points
  auto grab = [&] {
    renderer.DrawFrame();
    std::vector<Color> out;
    for (float y = 530; y < 750; y += 4)
      for (float x = 250; x < 470; x += 4) out.push_back(renderer.ReadPixel({x, y}));
    return out;
  };
  const auto direct = grab();
  grab();
  const auto cached = grab();
  EXPECT_EQ(renderer.quads()->builds(), 1);
  int different = 0;
  for (size_t i = 0; i < direct.size(); ++i) different += !Near(direct[i], cached[i], 24.f / 255.f);
  EXPECT_LE(different, static_cast<int>(direct.size() / 50));
}

}  // namespace
}  // namespace render_test
