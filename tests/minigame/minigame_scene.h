#pragma once
// The main scene as the game builds it (the real minigame levels, pages and manager), on a
// fixed-step engine and a fixed device clock, from a profile written before it starts. Helpers
// open a level and play it the way its buttons do.
#include <memory>
#include <string>

#include "board/ChipManager.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/TrueTime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DateTime.h"
#include "minigame/MiniGamPigBall.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigManager.h"
#include "minigame/MiniGamePigMenu.h"
#include "scenes/MinigamePages.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "support/InputPump.h"
#include "support/TempFolder.h"
#include "ui/UIAssistant.h"

namespace chipmerge::testing {

inline const engine::DateTime kMinigameStart = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00Z");

class MinigameScene {
 public:
  MinigameScene() {
    engine::Input::Reset();
    MyAdvertising::SetConnectionCheckUrl("");  // no advertisements: games start with diamonds
  }
  ~MinigameScene() {
    Stop();
    engine::DeviceClock::ResetToSystem();
    engine::Input::Reset();
  }

  // A profile past the tutorial at board level 3 whose next drop lies far ahead, written before the
  // first start; `seed` may add more to it.
  void Seed(const std::function<void(CurrentUser&)>& more = {}) {
    CurrentUser seed;
    ChipManager::SaveData record;
    record.lastChipLevel = 3;
    record.spawnTime = engine::DateTime(kMinigameStart.AddDays(30).ticks, engine::DateTimeKind::Utc).ToBinary();
    seed.SetText(ChipManager::kSaveKey, ToDataJson(record));
    if (more) more(seed);
    seed.Save();
  }

  // Starts the game with the device clock at `now` and lets the shell show the board.
  void Start(engine::DateTime now = kMinigameStart) {
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(now);
    engine_ = std::make_unique<engine::Engine>();
    keys = &engine_->AddSystem<test_support::InputPump>();
    engine_->AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
    scenes::RegisterScenes(*engine_);
    engine_->LoadScene(scenes::kMainScene);
    Seconds(3);
  }
  // Quits as the player does (the profile is saved).
  void Stop() {
    if (!engine_) return;
    engine_->QuitNow();
    engine_.reset();
    CurrentUser::main = nullptr;
    TrueTime::Reset();
  }

  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine_->RunFrame();
  }
  engine::Engine& engine() { return *engine_; }
  CurrentUser& user() { return *CurrentUser::main; }
  MiniGamePigManager& manager() { return *MiniGamePigManager::main; }
  std::string Page() { return UIAssistant::main->GetCurrentPage()->name; }

  // The level menu, then level `index` (from 0), as their buttons open them.
  MiniGamePigLevel& Open(int index) {
    UIAssistant::main->ShowPage(scenes::kMinigameLevelsPage);
    Seconds(1);
    manager().curLevelIndex = index;
    UIAssistant::main->ShowPage(MiniGamePigManager::kPage);
    Seconds(1);
    return level();
  }
  MiniGamePigMenu& menu() { return *MiniGamePigMenu::main; }
  MiniGamePigLevel& level() { return *menu().mpLevel; }
  // A game paid with diamonds (given first).
  void StartWithDiamonds() {
    user()[ItemID::Diamond] += manager().diamondGameCost;
    menu().StartWithDiamonds();
    Seconds(0.1);
  }
  int ThrownAlive() {
    int n = 0;
    for (const auto& ball : level().lSpawnedBall)
      if (ball && ball->IsThrown()) ++n;
    return n;
  }

  test_support::TempDataFolder folder;
  test_support::InputPump* keys = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace chipmerge::testing
