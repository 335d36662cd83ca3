/*
 * Runs the buildings window: it feeds the list with rows and keeps a small scene of models in step
 * with what is bought. Focus travels from the list to the row and from the row back to
 * TriggeredItem, which decides the model that blinks. A purchase comes back from the row through
 * Upgrade, which only plays effects, since the building has already been paid for and saved.
 */
#include "boosters/BuildingBoosterWindow.h"

#include <string>

#include "board/ItemCounter.h"
#include "board/LevelRoot.h"
#include "ui/RecycledRow.h"
#include "boosters/BuildBoostItem.h"
#include "boosters/BuildingBlinkEffect.h"
#include "boosters/BuildingBoosterManager.h"
#include "core/MySpawnPool.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"

namespace chipmerge {

namespace {

// Looked up afresh on each call; null while the scene has no manager, which callers treat as
// having no buildings.
std::vector<BuildingBoostInfo>* Buildings() {
  BuildingBoosterManager* manager = BuildingBoosterManager::main;
  return manager ? &manager->lBoostInfo : nullptr;
}

BuildBoostItem* RowOf(engine::GameObject& view) { return view.GetComponent<BuildBoostItem>(); }

}  // namespace

void BuildingBoosterWindow::Awake() {
  if (scroller)
    scroller->SetDataSource(this);
  else
    engine::Log::Error("BuildingBoosterWindow: the window has no list to fill");
}

// Opening swaps the band display for the building scene and clears the level's minigame; OnDisable
// undoes this in reverse, so the two must be changed together.
void BuildingBoosterWindow::OnEnable() {
  if (LevelRoot* level = LevelRoot::main) level->SetMinigame(nullptr);
  if (buildingScene) buildingScene->SetActive(true);
  if (bandHud) bandHud->SetActive(false);
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  if (scroller) {
    // The listeners only pass the event on; the row itself reports its index to the window, so
    // focused_ is set in one place.
    Listen(scroller->onRowEnterFocus, [](int, engine::GameObject& view) {
      if (BuildBoostItem* row = RowOf(view)) row->OnFocus(true);
    });
    Listen(scroller->onRowLeaveFocus, [](int, engine::GameObject& view) {
      if (BuildBoostItem* row = RowOf(view)) row->OnFocus(false);
    });
  }
  const std::vector<BuildingBoostInfo>* buildings = Buildings();
  // A mismatch is only logged: ShowModel checks the index against both lists, so a building
  // without a model is skipped and a model without a building stays hidden unless it is in focus.
  if (!buildings || lBuildings.size() != buildings->size())
    engine::Log::Error("  lBuildings.Count != BuildingBoosterManager.main.lBoostInfo.Count  같아야 한다 ");
  Refresh();
  // Rows already in the focus zone when the window opens again come in without a crossing.
  if (scroller)
    for (int row : scroller->focusedRows())
      if (engine::GameObject* view = scroller->ViewOf(row))
        if (BuildBoostItem* item = RowOf(*view)) item->OnFocus(true);
}

void BuildingBoosterWindow::OnDisable() {
  if (buildingScene) buildingScene->SetActive(false);
  if (bandHud) bandHud->SetActive(true);
  if (LevelRoot* level = LevelRoot::main) level->ReturnLevel();
}

// Focus outranks ownership: a bought building blinks too while its row is in focus, and stands
// again afterwards.
void BuildingBoosterWindow::ShowModel(int index, bool blink) {
  const std::vector<BuildingBoostInfo>* buildings = Buildings();
  BuildingBlinkEffect* model = index < static_cast<int>(lBuildings.size()) ? lBuildings[static_cast<size_t>(index)] : nullptr;
  if (!model) return;
  const bool bought = buildings && index < static_cast<int>(buildings->size()) && (*buildings)[static_cast<size_t>(index)].isActive();
  using State = BuildingBlinkEffect::State;
  // Setting Blink again would kill the tween and start over from white at every refresh.
  if (blink && model->state() == State::Blink) return;  // already blinking: keep its rhythm
  model->SetActive(blink ? State::Blink : bought ? State::Active : State::DeActive);
}

// The building in focus keeps blinking through refreshes (a purchase, a counter change).
void BuildingBoosterWindow::Refresh() {
  for (size_t i = 0; i < lBuildings.size(); ++i) ShowModel(static_cast<int>(i), static_cast<int>(i) == focused_);
}

// Since only one index can match focused_, the refresh also returns the previous model to standing
// or hidden. Nothing clears the index when a row leaves focus, so its model blinks on until
// another row enters.
void BuildingBoosterWindow::TriggeredItem(int index) {
  focused_ = index;
  Refresh();
}

// Each effect is optional and is skipped when one of its parts is absent, while the sound plays
// regardless. The row's index is checked because it is -1 until SetIndex has run.
void BuildingBoosterWindow::Upgrade(BuildBoostItem& row) {
  MySpawnPool* pool = MySpawnPool::main;
  if (pool && btnUpEffect && row.buyBtn)
    pool->GetItem(MySpawnPool::ItemType::UI2, *btnUpEffect).SetPosition(row.buyBtn->transform().position());
  AudioAssistant::Shot("upgrade");
  const int index = row.index;
  MyGameAssistant* assistant = MyGameAssistant::main;
  if (pool && buildingUpEffect && cam && assistant && assistant->uiCamera && index >= 0 &&
      index < static_cast<int>(lBuildings.size()) && lBuildings[static_cast<size_t>(index)]) {
    // From the building scene's camera to the screen, and from there into the interface's world.
    const engine::Vec3 screen = cam->WorldToScreenPoint(lBuildings[static_cast<size_t>(index)]->transform().position());
    pool->GetItem(MySpawnPool::ItemType::UI2, *buildingUpEffect).SetPosition(assistant->uiCamera->ScreenToWorldPoint(screen));
  }
  if (upgradeAni) upgradeAni->Play(upgradeClip);
}

// ------------------------------------------------------------------ the list

int BuildingBoosterWindow::RowCount(engine::ListView&) {
  // Without a manager the list has no rows.
  const std::vector<BuildingBoostInfo>* buildings = Buildings();
  return buildings ? static_cast<int>(buildings->size()) : 0;
}

float BuildingBoosterWindow::RowHeight(engine::ListView&, int) { return height; }

engine::GameObject& BuildingBoosterWindow::RowView(engine::ListView& list, int row, engine::GameObject* reused) {
  engine::GameObject& view = RecycledRow(list, row, reused, buildItems, "BuildingBoosterWindow");
  if (BuildBoostItem* item = RowOf(view))
    item->SetIndex(row, this);
  else
    engine::Log::Error("BuildingBoosterWindow: the row template makes no BuildBoostItem");
  return view;
}

}  // namespace chipmerge
