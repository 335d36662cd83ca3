/*
 * Builds the main scene on a fixed time step for benchmarks and deletes its data folder at the
 * end. Storage is opened and filled before the engine exists; then the systems are added, and the
 * scenes are registered before the main one is loaded.
 */
#include "BenchGame.h"

#include <cstdlib>

#include "core/CurrentUser.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"

namespace bench {

namespace {
std::filesystem::path FreshDataFolder(const std::map<std::string, std::string>& profile) {
  // mkdtemp writes the chosen name over the X's, hence a writable array.
  char folder[] = "/tmp/chipmerge-bench-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  engine::DataFolder::Override(folder);
  engine::Preferences::Open(folder);
  if (!profile.empty()) {
    chipmerge::CurrentUser stored;
    for (const auto& [key, text] : profile) stored.SetText(key, text);
    stored.Save();
  }
  return folder;
}
}  // namespace

// `data` is declared before `engine`, so its initialiser redirects storage and saves the profile
// before the engine is built.
BenchGame::BenchGame(engine::RendererOptions look, double frameStep, const std::map<std::string, std::string>& profile)
    : data(FreshDataFolder(profile)), engine(std::make_unique<engine::FixedStepClock>(frameStep)) {
  engine::Random::Seed(1);
  engine::Application::SetHeadless(true);
  engine.time().fixedDeltaTime = static_cast<float>(frameStep);
  // Overrides whatever the caller's options say.
  look.headless = true;
  renderer = &engine.AddSystem<engine::Renderer>(look);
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

BenchGame::~BenchGame() {
  // Given an error code, remove_all reports a file error there instead of throwing, which in a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}

}  // namespace bench
