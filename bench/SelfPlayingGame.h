#pragma once
// The main scene, headless, played by the autoplayer through the real input, as
// `chipmerge --headless --autoplay` runs it: a private data folder, seed 1, no drawing (nobody looks),
// the sandbox advertising network filling every request and no connection check. `profile` entries
// are stored on the device before the scene loads, as an earlier run would have left them.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "core/CurrentUser.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"

namespace bench_support {

// The frame budget of a phone at 60 frames a second.
inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

struct SelfPlayingGame {
  explicit SelfPlayingGame(double frameStep, const std::map<std::string, std::string>& profile = {})
      : engine(std::make_unique<engine::FixedStepClock>(frameStep)) {
    char folder[] = "/tmp/chipmerge-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    data = folder;
    engine::DataFolder::Override(data);
    engine::Preferences::Open(data);
    if (!profile.empty()) {
      chipmerge::CurrentUser stored;
      for (const auto& [key, text] : profile) stored.SetText(key, text);
      stored.Save();
    }
    engine::Random::Seed(1);
    engine::Application::SetHeadless(true);
    engine.time().fixedDeltaTime = static_cast<float>(frameStep);
    engine::RendererOptions look;
    look.headless = true;
    look.drawEveryFrame = false;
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
    record = std::make_shared<chipmerge::AutoPlayRecord>(engine);
    engine::Script script;
    chipmerge::AppendAutoPlay(script, record);
    engine::ScriptPlayer::Install(engine, std::move(script), {.quitWhenDone = false});
  }
  ~SelfPlayingGame() {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  SelfPlayingGame(const SelfPlayingGame&) = delete;
  SelfPlayingGame& operator=(const SelfPlayingGame&) = delete;

  int level() const { return record->reached().empty() ? record->startLevel() : record->reached().back().level; }

  engine::Engine engine;
  std::filesystem::path data;
  std::shared_ptr<chipmerge::AutoPlayRecord> record;
};

}  // namespace bench_support
