/*
 * Plays a flash for 30 frames, then hides and shows it again to check that its end state stays.
 */
#include "RenderFixture.h"
#include "engine/render/FlashOut.h"

namespace render_test {
namespace {

TEST_F(RenderFixture, AFlashGrowsAndFadesOnceWhenItFirstShows) {
  GameObject& flash = engine.CreateObject("Flash");
  flash.transform().SetLocalScale({2, 2, 1});
  auto& renderer = flash.AddComponent<SpriteRenderer>();
  auto& out = flash.AddComponent<FlashOut>();
  out.renderer = &renderer;
  // Growth multiplies the starting scale, 2 x 1.5 = 3; a second play starting from 3 would end at
  // 4.5.
  out.growth = 1.5f;
  out.seconds = 0.25f;
  for (int frame = 0; frame < 30; ++frame) engine.RunFrame();
  EXPECT_NEAR(flash.transform().localScale().x, 3.f, 1e-4f);
  EXPECT_NEAR(renderer.color.a, 0.f, 1e-4f);
  flash.SetActive(false);
  flash.SetActive(true);  // showing it again does not play it again
  for (int frame = 0; frame < 30; ++frame) engine.RunFrame();
  EXPECT_NEAR(flash.transform().localScale().x, 3.f, 1e-4f);
}

}  // namespace
}  // namespace render_test
