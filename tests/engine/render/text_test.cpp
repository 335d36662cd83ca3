/*
 * Checks text from font choice to the pixels on the screen. Labels are drawn on a canvas and
 * judged by counting lit or coloured pixels in a region, since exact glyph shapes depend on the
 * font. Other tests skip drawing and ask the layout code or the text cache directly for line
 * breaks, sizes and the number of rasterizations. The last one places text in the world through a
 * camera.
 */
#include <SDL2/SDL_ttf.h>

#include "RenderFixture.h"
#include "engine/render/Font.h"
#include "engine/render/TextCache.h"

namespace render_test {
namespace {

// Pixels of the frame inside the rectangle that are not the black background.
int LitPixels(Renderer& renderer, Rect r, int step = 2) {
  int lit = 0;
  for (float x = r.x; x < r.x + r.w; x += step)
    for (float y = r.y; y < r.y + r.h; y += step) {
      Color c = renderer.ReadPixel({x, y});
      // The three channels are summed, so a glyph of any bright colour counts while very faint
      // edge pixels do not.
      lit += (c.r + c.g + c.b) > 0.3f;
    }
  return lit;
}

struct TextFixture : RenderFixture {
  // The base fixture is fully constructed before this member is initialized, so MakeCanvas can
  // already be used here.
  Canvas& canvas = MakeCanvas("ui");
  Label& MakeLabel(const std::string& text, Rect r) {
    Label& label = MakeElement("label", canvas.transform(), r).AddComponent<Label>();
    label.text = text;
    return label;
  }
};

// Needs the DejaVu and Nanum Gothic fonts installed where the tests run.
TEST(Font, FontconfigFindsTheLatinAndTheKoreanFonts) {
  EXPECT_NE(Font::Latin().path().find("DejaVuSans"), std::string::npos) << Font::Latin().path();
  EXPECT_NE(Font::Korean().path().find("NanumGothic"), std::string::npos) << Font::Korean().path();
  EXPECT_EQ(&Font::ForLanguage(SystemLanguage::Korean), &Font::Korean());
  EXPECT_EQ(&Font::ForLanguage(SystemLanguage::English), &Font::Latin());
  EXPECT_EQ(Font::Find("DejaVu Sans"), &Font::Latin());
}

TEST_F(TextFixture, AnUnchangedLabelIsRasterizedOnceAndAColourChangeCostsNothing) {
  Label& label = MakeLabel("Power 1,234", {100, 600, 400, 80});
  // Counts are compared with this starting value, so earlier work by the cache does not matter.
  const long long before = renderer.text().rasterizations();
  renderer.DrawFrame();
  renderer.DrawFrame();
  EXPECT_EQ(renderer.text().rasterizations(), before + 1);
  label.color = Color{1, 0.8f, 0.2f, 0.5f};  // a fade in progress
  renderer.DrawFrame();
  EXPECT_EQ(renderer.text().rasterizations(), before + 1);
  label.text = "Power 1,235";
  renderer.DrawFrame();
  EXPECT_EQ(renderer.text().rasterizations(), before + 2);
}

TEST_F(TextFixture, AKoreanLabelDrawsItsGlyphs) {
  Label& label = MakeLabel("오프라인 수익", {60, 600, 600, 100});
  label.fontSize = 48;
  EXPECT_EQ(&ResolveFont(nullptr, label.text), &Font::Korean());  // DejaVu has no Hangul
  renderer.DrawFrame();
  EXPECT_GT(LitPixels(renderer, {60, 600, 600, 100}), 200);
}

TEST_F(TextFixture, AlignmentPutsTheTextInTheAskedCorner) {
  Label& label = MakeLabel("Merge", {0, 0, 720, 400});
  label.fontSize = 40;
  label.alignment = TextAnchor::UpperLeft;
  renderer.DrawFrame();
  // Points count upwards, so the top 60 points of the 400-point label start at y = 340.
  EXPECT_GT(LitPixels(renderer, {0, 340, 200, 60}), 20);
  EXPECT_EQ(LitPixels(renderer, {520, 0, 200, 60}), 0);
  label.alignment = TextAnchor::LowerRight;
  renderer.DrawFrame();
  EXPECT_EQ(LitPixels(renderer, {0, 340, 200, 60}), 0);
  EXPECT_GT(LitPixels(renderer, {520, 0, 200, 60}), 20);
}

TEST_F(TextFixture, OutlineDrawsInItsOwnColour) {
  Label& label = MakeLabel("BOOST", {100, 600, 500, 100});
  label.fontSize = 60;
  auto countRed = [&] {
    // Draws first, so each call sees the label's current outline settings.
    renderer.DrawFrame();
    int red = 0;
    for (float x = 100; x < 600; x += 2)
      for (float y = 600; y < 700; y += 2) {
        Color c = renderer.ReadPixel({x, y});
        red += c.r > 0.8f && c.g < 0.2f;
      }
    return red;
  };
  EXPECT_EQ(countRed(), 0);
  label.outlineColor = kRed;
  label.outlineWidth = 3;
  EXPECT_GT(countRed(), 50);
}

TEST_F(TextFixture, KoreanWrapsBetweenWordsAndInsideAWordTooLongForALine) {
  TTF_Font* face = Font::Korean().Face(32);
  ASSERT_NE(face, nullptr);
  const std::string sentence = "매일 접속하면 보상이 점점 더 커집니다";
  TextLines lines = LayoutText(face, sentence, 260, 1);
  ASSERT_GT(lines.lines.size(), 1u);
  std::string joined;
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    EXPECT_LE(lines.widths[i], 260) << lines.lines[i];
    EXPECT_NE(lines.lines[i].front(), ' ');
    // Lines come back without the space they were broken at; putting one between them must restore
    // the sentence exactly.
    joined += (i ? " " : "") + lines.lines[i];
  }
  EXPECT_EQ(joined, sentence);  // broken only at the spaces

  // This word has no space to break at, so the layout must split it between syllables to stay
  // within 150.
  TextLines word = LayoutText(face, "가나다라마바사아자차카타파하", 150, 1);
  ASSERT_GT(word.lines.size(), 1u);
  for (int w : word.widths) EXPECT_LE(w, 150);
  EXPECT_GT(word.height, 2 * TTF_FontHeight(face) - 1);
}

TEST_F(TextFixture, ShrinkToFitLowersTheSizeUntilTheTextFits) {
  TextRequest request;
  request.text = "An offline bonus waits for you";
  request.size = 64;
  request.wrapWidth = 0;
  request.fitWidth = 300;
  request.fitHeight = 60;
  // Asks the cache directly: 64 is the size wished for, and the image reports the smaller size
  // that was used.
  const TextImage* image = renderer.text().Get(request);
  ASSERT_NE(image, nullptr);
  EXPECT_LT(image->size, 64);
  EXPECT_LE(image->width, 300);
  EXPECT_LE(image->height, 60);
}

}  // namespace
}  // namespace render_test

#include "engine/render/TextRenderer.h"

namespace render_test {
namespace {

// One unit is 128 points, so (1, 1) is 360 + 128 = 488 across and 640 + 128 = 768 up. The two
// empty regions lie down-left of and below that point, where text anchored by its centre would
// spill over.
TEST_F(RenderFixture, WorldTextSitsAtItsPositionAnchoredAsAsked) {
  MakeCamera("cam", {0, 0, -10}, 5);  // 128 points per unit
  GameObject& o = engine.CreateObject("gain");
  o.transform().SetPosition({1, 1, 0});
  TextRenderer& text = o.AddComponent<TextRenderer>();
  text.text = "+120";
  text.fontSize = 0.5f;
  text.color = kGreen;
  text.anchor = TextAnchor::LowerLeft;
  renderer.DrawFrame();
  // The text grows up and to the right of (1, 1), which is screen point (488, 768).
  EXPECT_GT(LitPixels(renderer, {488, 768, 120, 64}), 20);
  EXPECT_EQ(LitPixels(renderer, {360, 640, 120, 120}), 0);
  EXPECT_EQ(LitPixels(renderer, {488, 700, 120, 66}), 0);
}

}  // namespace
}  // namespace render_test
