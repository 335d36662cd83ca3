/*
 * Fills the update window's labels in the device's language and turns a tap on either button into
 * a result for the title scene, whose AskUpdate routine waits for it.
 */
#include "shell/UpdateQestion.h"

#include "engine/ui/Button.h"
#include "shell/MyTermsOfUse.h"
#include "shell/MyTitleScene.h"

namespace chipmerge {

void UpdateQestion::SetMyTitleScene(MyTitleScene* t) { ts = t; }

void UpdateQestion::SetLang(Language language) {
  ShowInlineText(titlelbl.get(), title, language);
  ShowInlineText(msglbl.get(), msg, language);
  ShowInlineText(okLbl.get(), ok, language);
  ShowInlineText(cancelLbl.get(), cancel, language);
}

void UpdateQestion::OnEnable() {
  if (engine::Button* b = cancelBtn.get()) Listen(b->onClick, [this] { Answer(kLater); });
  if (engine::Button* b = okBtn.get()) Listen(b->onClick, [this] { Answer(kUpdateNow); });
}

void UpdateQestion::Start() { SetLang(TitleLanguage(DeviceLanguage())); }

void UpdateQestion::Answer(int result) {
  // The scene is looked up at the tap; without one the answer is dropped.
  if (MyTitleScene* scene = ts.get()) scene->SetUpdateQuestionResult(result);
}

}  // namespace chipmerge
