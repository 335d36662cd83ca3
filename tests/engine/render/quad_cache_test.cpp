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

}  // namespace
}  // namespace render_test
