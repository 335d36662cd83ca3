/*
 * Runs the scene's opening as one routine: wait, set up the board, show its page, raise IsStart,
 * then start the power figure's count. A missing board or interface is logged and passed over, so
 * IsStart still turns true and routines waiting for it go on.
 */
#include "board/CurPowerDisplayer.h"
#include "lifecycle/MyGameManager.h"

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void MyGameManager::Awake() { engine::Application::SetTargetFrameRate(kTargetFrameRate); }

void MyGameManager::Start() { StartRoutine(StartSequence()); }

engine::Routine MyGameManager::StartSequence() {
  co_await engine::WaitForSeconds(kStartDelay);

  if (ChipManager* board = ChipManager::main)
    board->Initalize();
  else
    engine::Log::Error("MyGameManager: the scene has no ChipManager; the board is not set up");

  if (UIAssistant* ui = UIAssistant::main)
    ui->ShowPage(UIAssistant::kFieldPage);
  else
    engine::Log::Error("MyGameManager: the scene has no UIAssistant; the board page is not shown");

  IsStart = true;
  ItemCounter::RefreshAll();

  // Panels are still moving in after ShowPage; the count waits for them so that the player sees
  // it.
  co_await engine::WaitWhile([] { return CPanel::uiAnimation > 0; });
  // The balance counts up to what the profile holds.
  if (CurPowerDisplayer::main && CurrentUser::main) CurPowerDisplayer::main->SetText(true, CurrentUser::main->power());
}

}  // namespace chipmerge
