#pragma once
// The game's main scene on a fixed-step engine as a headless run has it (nothing drawn unless
// asked, sandbox advertising without a network), in a data folder of its own that goes with it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"

namespace bench {

inline constexpr double kFrameStep = 1.0 / 60.0;

struct HeadlessGame {
  HeadlessGame() : engine(std::make_unique<engine::FixedStepClock>(kFrameStep)) {
    char folder[] = "/tmp/chipmerge-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    data = folder;
    engine::DataFolder::Override(data);
    engine::Preferences::Open(data);
    engine::Random::Seed(1);
    engine::Application::SetHeadless(true);
    engine::RendererOptions look;
    look.headless = true;
    look.drawEveryFrame = false;  // as a headless run: nobody looks
    engine.AddSystem<engine::Renderer>(look);
    engine::EventSystem::Install(engine);
    engine.AddSystem<engine::AudioSystem>();
    engine.AddSystem<engine::WebSystem>();
    engine::Tweens::Install(engine);
    chipmerge::SandboxAdProvider::SetFill(chipmerge::AdFill::Fill);
    chipmerge::MyAdvertising::SetConnectionCheckUrl("");
    scenes::SceneOptions options;
    options.developer = false;
    scenes::RegisterScenes(engine, options);
    engine.LoadScene(scenes::kMainScene);
  }
  ~HeadlessGame() {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }

  engine::Engine engine;
  std::filesystem::path data;
};

}  // namespace bench
