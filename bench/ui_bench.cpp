// The interface's cost per frame: one press-move-release through the event system over the demo
// scene, and one whole frame of the demo drawn headless.
#include <benchmark/benchmark.h>


#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "scenes/demo/DemoScene.h"

namespace {

using namespace engine;

struct Demo {
  Demo() {
    Application::SetHeadless(true);
    RendererOptions options;
    options.headless = true;
    engine.AddSystem<Renderer>(options);
    events = &EventSystem::Install(engine);
    scenes::RegisterDemoScene(engine);
    engine.LoadScene(scenes::kDemoScene);
    for (int i = 0; i < 3; ++i) engine.RunFrame();
  }
  Vec2 Centre(const char* name) { return RectTransform::Of(*engine.Find(name)).WorldRect().Center(); }
  Engine engine;
  EventSystem* events = nullptr;
};

void Feed(InputEvent::Type type, Vec2 point) { Input::ProcessEvent(InputEvent::Mouse(type, point)); }

// Press a button, slide a little, lift: three frames of pointer work, without drawing.
void BM_EventPass(benchmark::State& state) {
  Demo demo;
  const Vec2 button = demo.Centre("TapButton");
  const Vec2 row = demo.Centre("ChipList");
  const Vec2 targets[] = {button, row};
  size_t n = 0;
  for (auto _ : state) {
    const Vec2 p = targets[n++ % 2];
    Input::BeginFrame();
    Feed(InputEvent::Type::MouseMove, p);
    Feed(InputEvent::Type::MouseDown, p);
    demo.events->Process();
    Input::BeginFrame();
    Feed(InputEvent::Type::MouseMove, p + Vec2(0, 4));
    demo.events->Process();
    Input::BeginFrame();
    Feed(InputEvent::Type::MouseUp, p + Vec2(0, 4));
    demo.events->Process();
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_EventPass);

// A whole frame: the lifecycle, the event system, the list's recycling, both cameras and the canvas.
void BM_DemoFrame(benchmark::State& state) {
  Demo demo;
  for (auto _ : state) demo.engine.RunFrame();
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
