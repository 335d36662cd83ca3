// Drawing one full 720 x 1280 frame in the software renderer (the headless path): a busy board of
// sprites behind an interface of images and labels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"

namespace {

using namespace engine;

// The engine is declared before the renderer reference because members are initialised in that
// order and the reference comes from engine.AddSystem. The label pointers refer to components on
// the engine's objects, so they are only good while this scene lives and its labels stay in place.
struct Scene {
  Engine engine;
  Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = true});
  std::vector<Label*> labels;

  // A count of zero skips its loop, which is how the narrower benchmarks get sprites or interface
  // alone; the camera and the canvas are made in every case.
  Scene(int sprites, int images, int labelCount) {
    GameObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 6.4f;

    const char* art[] = {"icons/chip", "star", "circle", "icons/diamond", "icons/power"};
    for (int i = 0; i < sprites; ++i) {
      GameObject& o = engine.CreateObject("sprite " + std::to_string(i));
      // Fifteen columns 0.45 apart, rows 0.8 apart from the bottom up, depth cycling through 0, 1
      // and 2. Sprite 37 is column 7, row 2, so it sits at (-0.05, -3.9, 1).
      o.transform().SetPosition({-3.2f + 0.45f * static_cast<float>(i % 15), -5.5f + 0.8f * static_cast<float>(i / 15),
                                 static_cast<float>(i % 3)});
      // The comparison multiplies as 0 or 1, so only every fourth sprite is turned: sprite 4 by
      // 148 degrees, sprite 5 by none.
      o.transform().SetLocalRotation(static_cast<float>((i * 37) % 360) * (i % 4 == 0));
      auto& r = o.AddComponent<SpriteRenderer>();
      r.sprite = Sprites::Get(art[i % 5]);
      r.sortingOrder = i % 2;
      // Every seventh sprite, from sprite 0 on, is translucent, so the frame mixes blended and
      // opaque tints.
      r.color = Color{1, 1, 1, i % 7 == 0 ? 0.6f : 1.f};
    }

    GameObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Transform& root = canvasObject.transform();
    for (int i = 0; i < images; ++i) {
      GameObject& o = engine.CreateObject("image " + std::to_string(i), &root);
      auto& image = o.AddComponent<Image>();
      // Five columns 140 apart and rows 200 apart; the row uses integer division. Image 29 lands
      // at x 580, y 1040, so 30 images make six full rows.
      float x = 20.f + static_cast<float>(i % 5) * 140.f, y = 40.f + static_cast<float>(i / 5) * 200.f;
      // The kind follows the same remainder as the column, so each column holds one kind and 30
      // images give six of each.
      switch (i % 5) {
        case 0:
          RectTransform::Of(o).Place({0, 0}, {130, 180}, {x, y});
          image.sprite = Sprites::Get("ui/panel");
          image.type = Image::Type::Sliced;
          image.color = Color::Hex(0x2E3A55, 0.9f);
          break;
        case 1:
          RectTransform::Of(o).Place({0, 0}, {130, 58}, {x, y});
          image.sprite = Sprites::Get("ui/button");
          image.type = Image::Type::Sliced;
          image.color = Color::Hex(0x4FD1C5);
          break;
        case 2:
          RectTransform::Of(o).Place({0, 0}, {64, 64}, {x, y});
          image.sprite = Sprites::Get("icons/diamond");
          break;
        case 3:
          RectTransform::Of(o).Place({0, 0}, {100, 100}, {x, y});
          image.sprite = Sprites::Get("circle");
          image.type = Image::Type::Filled;
          image.fillMethod = Image::FillMethod::Radial360;
          image.fillAmount = 0.65f;
          break;
        default:
          RectTransform::Of(o).Place({0, 0}, {130, 16}, {x, y});
          image.type = Image::Type::Filled;
          image.fillAmount = 0.4f;
          image.color = Color::Hex(0xFFB020);
          break;
      }
    }
    for (int i = 0; i < labelCount; ++i) {
      GameObject& o = engine.CreateObject("label " + std::to_string(i), &root);
      // Two columns, with a new row every second label: label 19 goes to x 380, y 60 + 9 * 118 =
      // 1122.
      RectTransform::Of(o).Place({0, 0}, {330, 50}, {20.f + static_cast<float>(i % 2) * 360.f,
                                                     60.f + static_cast<float>(i / 2) * 118.f});
      auto& label = o.AddComponent<Label>();
      // The index in the text makes each label's string different, so no two labels can share one
      // rasterized text. Every third label is Korean, which brings in glyphs beyond Latin.
      label.text = i % 3 == 2 ? "보상을 받으세요 " + std::to_string(i) : "Power " + std::to_string(1000 * i) + "/sec";
      label.fontSize = 28;
      // Odd labels are the right-hand column, so outlined and plain text appear in equal numbers
      // when the count is even.
      if (i % 2) {
        label.outlineWidth = 2;
        label.outlineColor = Color::Hex(0x1E2230);
      }
      labels.push_back(&label);
    }
  }
};

void BM_FullFrame(benchmark::State& state) {
  Scene scene(200, 30, 20);
  scene.renderer.DrawFrame();  // the first frame uploads the textures and rasterizes the texts
  // Taken after the warm-up frame, so the counter covers the timed frames alone. It is a total
  // over all iterations, not a figure per frame; 0 means every text came from the cache.
  const long long before = scene.renderer.text().rasterizations();
  for (auto _ : state) scene.renderer.DrawFrame();
  state.counters["rasterized"] = static_cast<double>(scene.renderer.text().rasterizations() - before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

// The same frame with every label's text changing each frame: the cost the cache saves.
void BM_FullFrameTextsChangeEveryFrame(benchmark::State& state) {
  Scene scene(200, 30, 20);
  scene.renderer.DrawFrame();
  long long n = 0;
  for (auto _ : state) {
    // Counting from 1 in steps of 100 keeps successive frames apart: the first timed frame writes
    // 100 to 119, the second 200 to 219. With 20 labels these ranges never overlap, so no frame
    // repeats a text of the timed frame before it.
    ++n;
    int i = 0;
    for (Label* label : scene.labels) label->text = "Power " + std::to_string(n * 100 + i++) + "/sec";
    scene.renderer.DrawFrame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullFrameTextsChangeEveryFrame)->Unit(benchmark::kMillisecond);

void BM_SpritesOnly(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), 0, 0);
  scene.renderer.DrawFrame();
  for (auto _ : state) scene.renderer.DrawFrame();
  // Items are sprites here, not frames, so the rates for 200 and 1000 sprites can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpritesOnly)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The interface alone: 30 images (sliced panels and buttons, icons, radial and bar fills), 20 labels.
void BM_InterfaceOnly(benchmark::State& state) {
  Scene scene(0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  scene.renderer.DrawFrame();
  for (auto _ : state) scene.renderer.DrawFrame();
}
// Each pair is images, then labels: images alone, labels alone, then both, so the cost of each
// part can be told from the whole.
BENCHMARK(BM_InterfaceOnly)->Args({30, 0})->Args({0, 20})->Args({30, 20})->Unit(benchmark::kMillisecond);

}  // namespace
