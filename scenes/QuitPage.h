#pragma once
// The quit question: the device back key on the board asks "Do you want to quit the game?"; Quit
// ends the game (the profile is saved on the way out), Cancel or the back key again returns.
//
//   scenes::BuildQuitPage(canvasObject, *ui, fieldPanelObject);
//
// Named objects: QuitPanel/Card/{Quit,Cancel}, and FieldPanel/BackToQuit (the board's back button).
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace scenes {

inline constexpr const char* kQuitPage = "Quit";

void BuildQuitPage(engine::GameObject& canvas, chipmerge::UIAssistant& ui, engine::GameObject& field);

}  // namespace scenes
