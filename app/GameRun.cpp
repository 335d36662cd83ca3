#include "app/GameRun.h"

#include <cstdio>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "scenes/Scenes.h"

namespace app {

namespace {
constexpr double kFrameStep = 1.0 / 60.0;

int DumpPreferences() {
  std::cout << engine::Preferences::Instance().Dump().dump() << "\n";
  return 0;
}
}  // namespace

int RunGame(const Options& options) {
  try {
    if (!options.dataDir.empty()) engine::DataFolder::Override(options.dataDir);
    engine::Preferences::Open(engine::DataFolder::Path());
  } catch (const std::exception& e) {
    std::cerr << "chipmerge: " << e.what() << "\n";
    return 1;
  }
  if (options.dumpPrefs) return DumpPreferences();

  if (options.seed) engine::Random::Seed(*options.seed);
  if (options.now) engine::DeviceClock::SetFixedStart(*options.now);
  engine::Application::SetHeadless(options.headless);

  std::unique_ptr<engine::FrameClock> clock;
  if (options.headless)
    clock = std::make_unique<engine::FixedStepClock>(kFrameStep);
  else
    clock = std::make_unique<engine::RealFrameClock>();
  engine::Engine engine(std::move(clock));
  // Whatever ends the run, the settings and the profile written to the store reach the disk.
  engine.applicationQuit.Subscribe([] { engine::Preferences::Instance().Save(); });

  scenes::RegisterScenes(engine);
  engine.LoadScene(scenes::kMainScene);

  std::optional<long long> frames = RunFrames(options, kFrameStep);
  if (options.headless && !frames) frames = static_cast<long long>(10 / kFrameStep);  // a short look by default
  engine.Run(frames.value_or(-1));

  if (options.headless) {
    std::printf("Chip Merge ran headless for %lld frames (%.1f s of game time); player data in %s\n",
                static_cast<long long>(engine.time().frameCount), engine.time().time,
                engine::DataFolder::Path().c_str());
  }
  if (!options.screenshot.empty())
    engine::Log::Warning("--screenshot: nothing is drawn yet, so no screenshot was written");
  return engine::Preferences::Instance().Save() ? 0 : 1;
}

}  // namespace app
