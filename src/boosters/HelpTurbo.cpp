#include "boosters/HelpTurbo.h"

#include "boosters/TurboSlot.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void HelpTurbo::Start() { Show(); }

// Done: the step closes once no panel clip runs (the help refuses to move on during one).
void HelpTurbo::Update() {
  if (TouchCount <= 0)
    if (HelpManager* help = HelpManager::main) help->CurHelpClick();
}

void HelpTurbo::Show() {
  if (lbl) lbl->text = Phrase("Help/turbo", TouchCount);
}

void HelpTurbo::OnPointerDown(engine::PointerEventData& data) {
  if (TouchCount <= 0) return;  // done already: the step closes at its next frame
  --TouchCount;
  Show();
  // The press is a screen point; the tap target takes the board's world points.
  engine::Vec2 point = data.position;
  if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->mainCamera)
    point = assistant->mainCamera->ScreenPointToRay(data.position).origin.xy();
  if (TurboSlot* slot = TurboSlot::main) slot->Click(point);
}

}  // namespace chipmerge
