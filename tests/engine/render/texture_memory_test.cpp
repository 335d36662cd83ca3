#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>

#include "RenderFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace render_test {
namespace {

// Writes a PNG of one colour and returns its path.
std::string WritePng(const test_support::TempFolder& folder, const std::string& name, int w, int h, Color color) {
  auto texture = Texture::Solid(w, h, color);
  const std::string path = (folder / name).string();
  EXPECT_EQ(IMG_SavePNG(texture->surface(), path.c_str()), 0) << IMG_GetError();
  return path;
}

// A picture read from a file holds no pixels until it is drawn, none of its own once the renderer has
// its copy, and the renderer lets its copy go when the picture has not been drawn for a while (a
// scenery left behind); drawn again, it comes back as it was.
TEST_F(RenderFixture, APictureIsDecodedOnlyWhileARendererNeedsItsPixels) {
  const test_support::TempFolder folder("chipmerge-texture");
  const long long before = Texture::DecodedBytes();
  Sprite backdrop;
  backdrop.name = "test/backdrop";
  backdrop.texture = Texture::FromFile(WritePng(folder, "backdrop.png", 300, 200, kRed));
  ASSERT_NE(backdrop.texture, nullptr);
  EXPECT_EQ(backdrop.texture->width(), 300);  // from the file's header
  EXPECT_EQ(backdrop.texture->height(), 200);
  EXPECT_FALSE(backdrop.texture->decoded());
  backdrop.rect = {0, 0, 300, 200};
  const Sprite* sprite = &backdrop;

  MakeCamera("cam", {0, 0, -10}, 6.4f);
  SpriteRenderer& shown = MakeSprite("backdrop", {0, 0, 0}, Color::White());
  shown.sprite = sprite;
  const size_t uploadedBefore = renderer.uploadedTextures();
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel({360, 640}), kRed));
  EXPECT_EQ(renderer.uploadedTextures(), uploadedBefore + 1);
  EXPECT_FALSE(sprite->texture->decoded());  // the renderer holds the only copy
  EXPECT_EQ(Texture::DecodedBytes(), before);
  EXPECT_GE(Texture::PeakDecodedBytes(), before + 300 * 200 * 4);

  shown.gameObject().SetActive(false);
  for (long long i = 0; i <= Renderer::kUndrawnTextureFrames + 120; ++i) renderer.DrawFrame();
  EXPECT_EQ(renderer.uploadedTextures(), uploadedBefore);

  shown.gameObject().SetActive(true);
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel({360, 640}), kRed));
  EXPECT_EQ(Texture::DecodedBytes(), before);
}

// A file that is no PNG gives no texture; one whose pixels turn out unreadable (damaged after its
// header was read) draws nothing and says why, and the frame goes on.
TEST_F(RenderFixture, ADamagedPictureDrawsNothingAndIsReported) {
  const test_support::TempFolder folder("chipmerge-texture");
  {
    std::ofstream(folder / "text.png") << "not a picture at all";
    test_support::LogCapture log;
    EXPECT_EQ(Texture::FromFile((folder / "text.png").string()), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
  }
  const std::string path = WritePng(folder, "cut.png", 64, 64, kGreen);
  Sprite cut;
  cut.name = "test/cut";
  cut.texture = Texture::FromFile(path);
  ASSERT_NE(cut.texture, nullptr);
  std::filesystem::resize_file(path, 40);  // the header stays, the pixels are gone
  cut.rect = {0, 0, 64, 64};
  const Sprite* sprite = &cut;

  MakeCamera("cam", {0, 0, -10}, 6.4f, {0, 0, 1, 1}, 0, kBlue);
  MakeSprite("cut", {0, 0, 0}, Color::White()).sprite = sprite;
  test_support::LogCapture log;
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel({360, 640}), kBlue));
  EXPECT_FALSE(log.errors().empty());
}

}  // namespace
}  // namespace render_test
