#pragma once
// The board as the main scene builds it (scenes::BuildBoard: the real catalogue, slots, trash slot,
// chip template and new-chip window), with the profile, the game clock, the object pool and a
// "Field" page around it, on a fixed-step engine and a fixed device clock. The shell's start
// routine is left out: a test calls Initalize itself when it wants the drops and the guided step.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Slot.h"
#include "board/SlotData.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/MySpawnPool.h"
#include "core/Project.h"
#include "core/TrueTime.h"
#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "lifecycle/ProfileAssistant.h"
#include "scenes/BoardLayout.h"
#include "shell/MyGameAssistant.h"
#include "support/TempFolder.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge::testing {

inline const engine::DateTime kBoardStart = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00Z");

class BoardScene {
 public:
  BoardScene() {
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kBoardStart);
  }
  ~BoardScene() {
    engine_.reset();
    CurrentUser::main = nullptr;
    TrueTime::Reset();
    engine::DeviceClock::ResetToSystem();
  }

  // Profile entries written to the device before the game starts, as an earlier run left them.
  template <class T>
  void Stored(const std::string& key, const T& object) {
    Seed().SetText(key, ToDataJson(object));
  }
  void StoredText(const std::string& key, const std::string& text) { Seed().SetText(key, text); }
  // A board record whose next timed drop lies far ahead, so no drop gets in a test's way (the
  // board's drops are then allowed to wait that long: a due time further ahead than the longest
  // interval is taken for a wrong clock).
  void StoredBoard(int lastChipLevel, std::vector<int> queue = {}) {
    dropsFarAhead_ = true;
    ChipManager::SaveData record;
    record.purchasedItem = std::move(queue);
    record.spawnTime = engine::DateTime(kBoardStart.AddDays(30).ticks, engine::DateTimeKind::Utc).ToBinary();
    record.lastChipLevel = lastChipLevel;
    Stored(ChipManager::kSaveKey, record);
  }
  void StoredChip(int slot, int level) { Stored("Slot_" + std::to_string(slot), SlotData{true, level}); }

  // Builds the scene (reading the profile from the device) and runs its first frame.
  void Start() {
    if (seed_) {
      seed_->Save();
      seed_.reset();
    }
    CurrentUser::main = nullptr;
    engine_ = std::make_unique<engine::Engine>();
    engine::Engine& e = *engine_;
    e.BeginBuild();
    e.CreateObject("Project").AddComponent<Project>();
    e.CreateObject("ProfileAssistant").AddComponent<ProfileAssistant>();
    e.CreateObject("TrueTime").AddComponent<TrueTime>();
    auto& pool = e.CreateObject("MySpawnPool").AddComponent<MySpawnPool>();
    assistant = &e.CreateObject("MyGameAssistant").AddComponent<MyGameAssistant>();
    camera = &e.CreateObject("MainCamera").AddComponent<engine::Camera>();
    camera->gameObject().SetTag("MainCamera");
    camera->orthographicSize = 6.4f;
    assistant->mainCamera = camera;
    for (const char* tag : {MyGameAssistant::kDiamondLblTag, MyGameAssistant::kPowerLblTag,
                            MyGameAssistant::kBottomDeepTag, MyGameAssistant::kCenterTag})
      e.CreateObject(tag).SetTag(tag);

    engine::GameObject& canvas = e.CreateObject("UI");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas);
    ui = &canvas.AddComponent<UIAssistant>();
    engine::GameObject& field = e.CreateObject("FieldPanel", &canvas.transform());
    engine::RectTransform::Of(field).Stretch();
    UIAssistant::Page page;
    page.name = UIAssistant::kFieldPage;
    page.panels.emplace_back(&field.AddComponent<CPanel>());
    page.tags = {"POPUP", "SAVE"};
    page.default_page = true;
    ui->AddPage(std::move(page));
    engine::GameObject& effects = e.CreateObject("Effects", &canvas.transform());
    pool.ui2ItemParent = &effects.transform();
    pool.uiItemParent = &effects.transform();

    board = scenes::BuildBoard(e);
    manager = board.manager;
    if (dropsFarAhead_) manager->addChipIntervalSecMax = 31 * 86400.0f;
    if (extend) extend(e, canvas);
    e.EndBuild();
    e.RunFrame();
  }

  // Saves the profile as leaving the game does, and ends the scene.
  void Quit() {
    engine_->QuitNow();
    engine_.reset();
    CurrentUser::main = nullptr;
  }

  // Ends the scene as a kill does: nothing more reaches the disk.
  void Kill() {
    engine_.reset();
    CurrentUser::main = nullptr;
  }

  void Seconds(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
  }

  engine::Engine& engine() { return *engine_; }
  Slot& slot(int identity) {
    for (Slot* s : board.slots)
      if (s->slotIndex == identity) return *s;
    throw std::out_of_range("the board has no slot " + std::to_string(identity));
  }
  Chip* chip(int identity) { return slot(identity).chip; }
  // The slot's record as the profile holds it now.
  std::string Record(int identity) { return CurrentUser::main->GetText("Slot_" + std::to_string(identity)); }
  std::optional<ChipManager::SaveData> BoardRecord() {
    return CurrentUser::GetDataObject<ChipManager::SaveData>(ChipManager::kSaveKey);
  }
  // Picks the chip up and drags it well past the threshold, to the world point.
  void DragFrom(int identity, engine::Vec2 to) {
    Slot& s = slot(identity);
    const engine::Vec2 at = s.transform().position().xy();
    s.Drag({at.x + 0.3f, at.y});  // inside the threshold: the chip stays
    s.Drag(to);
  }
  engine::Vec2 At(int identity) { return slot(identity).transform().position().xy(); }
  int ChipCount() const { return static_cast<int>(engine_->FindObjectsOfType<Chip>().size()); }

  // More of the scene, built with the rest before anything wakes (pages go under `canvas`).
  std::function<void(engine::Engine&, engine::GameObject& canvas)> extend;

  test_support::TempDataFolder folder;
  scenes::BoardLayout board;
  ChipManager* manager = nullptr;
  MyGameAssistant* assistant = nullptr;
  UIAssistant* ui = nullptr;
  engine::Camera* camera = nullptr;

 private:
  CurrentUser& Seed() {
    if (!seed_) seed_ = std::make_unique<CurrentUser>();
    return *seed_;
  }
  std::unique_ptr<CurrentUser> seed_;
  std::unique_ptr<engine::Engine> engine_;
  bool dropsFarAhead_ = false;
};

}  // namespace chipmerge::testing
