/*
 * Enabling starts the delay, and Answer drops presses until GetReady sets isReady, which is not
 * cleared here, so later showings react at once. Answer passes on the reply, which ends
 * ServiceAssistant's wait, then leaves the page.
 */
#include "outreach/ReviewWindow.h"

#include "engine/ui/Button.h"
#include "outreach/ServiceAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void ReviewWindow::OnEnable() {
  if (engine::Button* b = okbtn.get()) Listen(b->onClick, [this] { Answer(true); });
  if (engine::Button* b = laterbtn.get()) Listen(b->onClick, [this] { Answer(false); });
  StartRoutine(GetReady());
}

engine::Routine ReviewWindow::GetReady() {
  co_await engine::WaitForSecondsRealtime(delayTime);
  isReady = true;
}

void ReviewWindow::Answer(bool isOk) {
  if (CPanel::uiAnimation > 0 || !isReady) return;
  if (ServiceAssistant* service = ServiceAssistant::main) service->QuestionAnser(isOk);
  if (UIAssistant* ui = UIAssistant::main) ui->ShowPreviousPage();
}

}  // namespace chipmerge
