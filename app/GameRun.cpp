#include "app/GameRun.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlContext.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PreferencesWriter.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/SessionRecord.h"
#include "effects/EffectCount.h"
#include "outreach/InhouseAdManager.h"
#include "services/LocalGameServices.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "services/SandboxBillingProvider.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/demo/MotionDemo.h"

namespace app {

namespace {
constexpr std::chrono::milliseconds kSaveSpacing{200};

int DumpPreferences() {
  std::cout << engine::Preferences::Instance().Dump().dump() << "\n";
  return 0;
}
}  // namespace

int RunGame(const Options& options) {
  if (!options.assets.empty()) {
    engine::AppDescription description = engine::Application::description();
    description.assetRoots.insert(description.assetRoots.begin(), std::filesystem::absolute(options.assets));
    engine::Application::Describe(std::move(description));
  }
  try {
    if (!options.dataDir.empty()) engine::DataFolder::Override(options.dataDir);
    engine::Preferences::Open(engine::DataFolder::Path());
  } catch (const std::exception& e) {
    // The game still starts: the preferences live in memory and the player is told nothing can be saved.
    std::cerr << "chipmerge: " << e.what() << "; this run keeps the player's data in memory only\n";
  }
  if (options.dumpPrefs) return DumpPreferences();

  if (options.verbose) engine::Log::SetPrintLevel(engine::LogLevel::Debug);
  if (options.seed) engine::Random::Seed(*options.seed);
  if (options.now) engine::DeviceClock::SetFixedStart(*options.now);
  engine::Application::SetHeadless(options.headless);

  const double frameStep = FrameStep(options);
  std::unique_ptr<engine::FrameClock> clock;
  if (options.headless)
    clock = std::make_unique<engine::FixedStepClock>(frameStep);
  else
    clock = std::make_unique<engine::RealFrameClock>();
  engine::Engine engine(std::move(clock));
  // A coarse simulation step steps the physics as coarsely, once a frame.
  if (options.headless) engine.time().fixedDeltaTime = static_cast<float>(frameStep);
  engine::Renderer* renderer = nullptr;
  try {
    // SDL's video first, then the audio device, which opens on a thread of its own while the
    // window and its renderer are made (the renderer's event pump still starts every frame: the
    // audio system takes no part in frames).
    engine::SdlContext video(options.headless);
    engine.AddSystem<engine::AudioSystem>();
    engine::RendererOptions look;
    look.headless = options.headless;
    look.drawEveryFrame = !options.headless;  // headless frames are drawn when someone looks (screenshots)
    look.screenshotShrink = options.screenshotShrink;
    renderer = &engine.AddSystem<engine::Renderer>(look);
    // The opening ends here: only the window and its renderer are made beside it, so no other
    // state of SDL's (its subsystem counts, its hints) is ever touched by two threads at once.
    engine::AudioSystem::DeviceOpen();
  } catch (const std::exception& e) {
    std::cerr << "chipmerge: " << e.what() << (options.headless ? "\n" : "\n(without a display, run with --headless)\n");
    return 1;
  }
  engine::EventSystem::Install(engine);
  engine.AddSystem<engine::WebSystem>();
  engine::Tweens::Install(engine);
  // Saves come in bursts (a purchase, a page, the autosave); one write a spacing covers them, and a
  // kill loses at most that much of play.
  engine::Preferences::Instance().SetWriteSpacing(kSaveSpacing);
  engine.AddSystem<engine::PreferencesWriter>();
  // Whatever ends or pauses the run, the settings and the profile written to the store reach the disk.
  engine.applicationQuit.Subscribe([] { engine::Preferences::Instance().Flush(); });
  engine.applicationPause.Subscribe([](bool paused) {
    if (paused) engine::Preferences::Instance().Flush();
  });

  chipmerge::SandboxAdProvider::SetFill(chipmerge::ParseAdFill(options.ads).value_or(chipmerge::AdFill::Fill));
  if (options.adsCheck) chipmerge::MyAdvertising::SetConnectionCheckUrl(*options.adsCheck);
  chipmerge::InhouseAdManager::AutoShowAllowed = true;
  chipmerge::LocalGameServices::SetMode(
      chipmerge::ParseGameServicesMode(options.signIn).value_or(chipmerge::GameServicesMode::Ask));
  chipmerge::SandboxBillingProvider::SetOutcome(
      chipmerge::ParseBillingOutcome(options.billing).value_or(chipmerge::BillingOutcome::Ok));
  scenes::TitleSceneSettings title;
  if (options.versionUrl) title.versionUrl = *options.versionUrl;
  if (options.versionWait) title.versionAnswerSeconds = *options.versionWait;
  scenes::RegisterTitleScene(engine, title);
  scenes::SceneOptions sceneOptions;
  if (options.dev) sceneOptions.developer = true;
  scenes::RegisterScenes(engine, sceneOptions);  // before the script is read: the game adds verbs
  scenes::RegisterDemoScene(engine);
  scenes::RegisterMotionDemoScene(engine);
  if (options.demo.empty())
    engine.LoadScene(options.scene == "title" ? scenes::kTitleScene : scenes::kMainScene);
  else
    engine.LoadScene(options.demo == "motion" ? scenes::kMotionDemoScene : scenes::kDemoScene);

  std::optional<long long> frames = RunFrames(options, frameStep);
  engine::ScriptPlayer* player = nullptr;
  std::shared_ptr<chipmerge::AutoPlayRecord> autoplay;
  std::shared_ptr<chipmerge::SessionRecord> session;
  if (!options.script.empty() || options.autoplay) {
    engine::Script script;
    if (!options.script.empty()) {
      // The whole script is read before any of it runs: a bad line stops the run at once.
      auto parsed = engine::ScriptPlayer::LoadFile(options.script);
      if (!parsed) {
        std::cerr << parsed.error() << "\n";
        return 2;
      }
      script = parsed.take();
    }
    if (options.autoplay) {
      autoplay = std::make_shared<chipmerge::AutoPlayRecord>(engine);
      chipmerge::AppendAutoPlay(script, autoplay, options.autoplayBuy);
      if (!options.record.empty()) session = std::make_shared<chipmerge::SessionRecord>(engine, autoplay);
    }
    player = &engine::ScriptPlayer::Install(engine, std::move(script), {.quitWhenDone = !frames});
  }
  if (options.headless && !frames && (options.script.empty() || options.autoplay))
    frames = static_cast<long long>(10 / frameStep);  // a short look by default
  if (autoplay && options.headless && frames) {
    chipmerge::ReportAutoPlayProgress(engine, autoplay, *frames, [](const std::string& line) {
      std::fputs(line.c_str(), stdout);
      std::fflush(stdout);
    });
  }
  engine.Run(frames.value_or(-1));
  if (autoplay) std::fputs(autoplay->Report().c_str(), stdout);
  if (autoplay) std::fputs(chipmerge::EffectCountLine().c_str(), stdout);

  int exitCode = engine::Preferences::Instance().Flush() ? 0 : 1;
  if (session && !session->Write(options.record)) exitCode = 1;
  if (player && player->exitCode() != 0) {
    std::cerr << player->failure() << "\n";
    exitCode = player->exitCode();
  }
  if (options.headless) {
    std::printf("Chip Merge ran headless for %lld frames (%.1f s of game time); player data in %s\n",
                static_cast<long long>(engine.time().frameCount), engine.time().time,
                engine::DataFolder::Location().c_str());
  }
  if (!options.screenshot.empty()) {
    if (renderer->SaveScreenshot(options.screenshot))
      std::printf("Screenshot of the last frame: %s\n", options.screenshot.c_str());
    else
      exitCode = 1;
  }
  return exitCode;
}

}  // namespace app
