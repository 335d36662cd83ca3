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

void UpdateQestion::Start() {
  // The handlers hold the window by reference: the buttons die with it, but never call into it after.
  engine::Ref<UpdateQestion> self(this);
  if (engine::Button* b = cancelBtn.get())
    b->onClick.Subscribe([self] {
      if (UpdateQestion* q = self.get()) q->Answer(kLater);
    });
  if (engine::Button* b = okBtn.get())
    b->onClick.Subscribe([self] {
      if (UpdateQestion* q = self.get()) q->Answer(kUpdateNow);
    });
  SetLang(TitleLanguage(DeviceLanguage()));
}

void UpdateQestion::Answer(int result) {
  if (MyTitleScene* scene = ts.get()) scene->SetUpdateQuestionResult(result);
}

}  // namespace chipmerge
