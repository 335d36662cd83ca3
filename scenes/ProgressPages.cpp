/*
 * Assembles the progress pages and ties the level-up reward table to this scene. The windows are
 * built first, then the field buttons, whose pointers land in the returned struct; the helps and
 * the table binding read those pointers, so they have to come after. The table names objects and
 * events as text, and two lookups turn these names into pointers. Problems with the field or the
 * table are logged, and the build goes on.
 */
#include "scenes/ProgressPages.h"

#include <map>
#include <string>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/DebugPanel.h"
#include "engine/core/Log.h"
#include "rewards/AchievementManagerWindow.h"
#include "rewards/LevelUpRewardManager.h"
#include "rewards/LevelUpRewardTable.h"
#include "rewards/LevelUpRewardWindow.h"
#include "rewards/MissionWindow.h"
#include "shell/HelpManager.h"
#include "ui/UIAssistant.h"

namespace scenes {

namespace {

// The scene events a level-up line may raise, by the name the table gives.
struct ProgressEvents {
  chipmerge::MyEvent startHelp;  // starts the help named by the argument
};

// The events live in a function static, so the pointers handed to the reward table stay valid
// after the build returns.
ProgressEvents& Events() {
  static ProgressEvents events;
  return events;
}

}  // namespace

ProgressPages BuildProgressPages(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui) {
  ProgressPages out;
  auto& manager = engine.CreateObject("LevelUpRewardManager").AddComponent<chipmerge::LevelUpRewardManager>();
  out.levelUp = &manager;
  out.levelUpWindow = &progress::BuildLevelUpRewardWindow(canvas, ui);
  // The pages go over the board and its payouts, under the flying icons.

  out.missionWindow = &progress::BuildMissionWindow(canvas, ui);
  out.achievementWindow = &progress::BuildAchievementWindow(canvas, ui);
  // UI2's index is read again for each page: a page created after it takes its place and pushes it
  // up by one, so all three end up below it in the order listed. Without a UI2 the pages stay
  // where they were created.
  for (engine::GameObject* page :
       {&out.levelUpWindow->gameObject(), &out.missionWindow->gameObject(), &out.achievementWindow->gameObject()})
    if (engine::Transform* flying = canvas.transform().Find("UI2")) page->transform().SetSiblingIndex(flying->GetSiblingIndex());
  // This call fills in the button pointers of `out`. Without the field they stay null, and the
  // object lookup below then warns and gives null for both names.
  if (engine::Transform* field = canvas.transform().Find("FieldPanel"))
    progress::BuildProgressButtons(field->gameObject(), out);
  else
    engine::Log::Error("the progress buttons find no FieldPanel to sit in");
  progress::AddProgressHelps(out);

  ProgressEvents& events = Events();
  // The static event outlives a single build, so an earlier subscription is dropped first;
  // otherwise a second build would start each help twice.
  events.startHelp.Clear();
  events.startHelp.Subscribe([](const std::string& help) {
    // The help manager is looked up when the event fires, not now; with none alive the event does
    // nothing.
    if (chipmerge::HelpManager* helps = chipmerge::HelpManager::main) helps->MakeHelpFirst(help);
  });
  const std::map<std::string, engine::GameObject*> objects = {{"MissionsButton", out.missionsButton},
                                                              {"AchievementsButton", out.achievementsButton}};
  const std::map<std::string, chipmerge::MyEvent*> named = {{"StartHelp", &events.startHelp}};
  try {
    // The assignment comes last, so if loading or binding throws, lRewardData keeps what it held
    // before.
    manager.lRewardData = chipmerge::LevelUpRewardTable::Load(chipmerge::LevelUpRewardTable::DefaultFile())
                              .Bind(
                                  [&](const std::string& name) -> engine::GameObject* {
                                    auto it = objects.find(name);
                                    // A known name whose button was never built warns just like an
                                    // unknown one; both give null.
                                    if (it == objects.end() || !it->second)
                                      engine::Log::Warning("the level-up rewards name no object \"" + name + "\" of this scene");
                                    return it == objects.end() ? nullptr : it->second;
                                  },
                                  [&](const std::string& name) -> chipmerge::MyEvent* {
                                    auto it = named.find(name);
                                    if (it == named.end())
                                      engine::Log::Warning("the level-up rewards name no event \"" + name + "\" of this scene");
                                    return it == named.end() ? nullptr : it->second;
                                  });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the game has no level-up rewards: ") + e.what());
  }
  // One level more, as a merge of the highest chips would give (its rewards and counters follow).
  chipmerge::DebugPanel::AddDelegate("Level Up", [] {
    chipmerge::ChipManager* board = chipmerge::ChipManager::main;
    // The last step allowed is from size - 1 to size: with 50 entries, level 49 becomes 50 and the
    // next press does nothing.
    if (!board || board->lastLevel >= static_cast<int>(board->lLevelInfo.size())) return;
    board->lastLevel = board->lastLevel + 1;
    chipmerge::ItemCounter::RefreshAll();
  });
  return out;
}

}  // namespace scenes
