#pragma once
// The pages of the player's progress: the level-up reward popup ("LevelUpRewardWindow"), the
// missions ("MissionWindow") and the achievements ("AchievementManagerWindow"), the two buttons at
// the right edge of the scenery band that lead to them (each with a badge while something is
// ready to collect), and the helps that introduce them. The buttons wake when the level-up step
// that unlocks them has been granted (content/tables/levelup_rewards.json names them).
//
// Call it from the main scene's builder after the board (it binds the board's help manager):
//
//   scenes::ProgressPages progress = scenes::BuildProgressPages(engine, canvas, ui);
#include "engine/core/Engine.h"

namespace chipmerge {
class AchievementManagerWindow;
class LevelUpRewardManager;
class LevelUpRewardWindow;
class MissionWindow;
class UIAssistant;
}  // namespace chipmerge

namespace scenes {

struct ProgressPages {
  chipmerge::LevelUpRewardManager* levelUp = nullptr;
  chipmerge::LevelUpRewardWindow* levelUpWindow = nullptr;
  engine::GameObject* missionsButton = nullptr;
  engine::GameObject* missionsFace = nullptr;  // the part of the button that takes the tap
  engine::GameObject* achievementsButton = nullptr;
  engine::GameObject* achievementsFace = nullptr;
  chipmerge::MissionWindow* missionWindow = nullptr;
  chipmerge::AchievementManagerWindow* achievementWindow = nullptr;
};

ProgressPages BuildProgressPages(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui);

namespace progress {
// The parts, one file each.
chipmerge::LevelUpRewardWindow& BuildLevelUpRewardWindow(engine::GameObject& canvas, chipmerge::UIAssistant& ui);
chipmerge::MissionWindow& BuildMissionWindow(engine::GameObject& canvas, chipmerge::UIAssistant& ui);
chipmerge::AchievementManagerWindow& BuildAchievementWindow(engine::GameObject& canvas, chipmerge::UIAssistant& ui);
// The buttons that lead to the missions and the achievements, with their badges, in the field.
void BuildProgressButtons(engine::GameObject& field, ProgressPages& out);
// The helps that introduce them, on the board's help manager.
void AddProgressHelps(const ProgressPages& pages);
}  // namespace progress

}  // namespace scenes
