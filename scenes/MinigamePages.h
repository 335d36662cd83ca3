#pragma once
// The ball-throwing minigame in the main scene: its manager with a level template per level of
// content/tables/minigame_levels.json, the level menu, the play page, its pause page and the
// result page, and the way in from the board (a button over the board's top right corner).
//
//   scenes::BuildMinigame(engine, canvasObject, ui, fieldPanelObject);   // while the scene is built
//
// Named objects scripts can tap: FieldPanel/MinigameButton (the way in),
// MinigameLevelsPanel/Card/Level_N (N from 1), MinigameLevelsPanel/Card/Close,
// MinigamePanel/TopBar/Back, MinigamePanel/Bottom/Start/Ads, MinigamePanel/Bottom/Start/Diamonds,
// MinigamePanel/Bottom/Fire, MinigamePausePanel/Card/Resume, MinigamePausePanel/Card/Leave,
// MinigameResultPanel/Card/Collect.
#include "engine/core/Engine.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class MiniGamePigManager;
}

namespace scenes {

inline constexpr const char* kMinigameLevelsPage = "MinigamePigLevels";
inline constexpr int kMinigameLevelLayer = 10;  // the level's parts: what the path preview sees
inline constexpr int kMinigameBallLayer = 11;

chipmerge::MiniGamePigManager& BuildMinigame(engine::Engine& engine, engine::GameObject& canvas,
                                             chipmerge::UIAssistant& ui, engine::GameObject& fieldPanel);

}  // namespace scenes
