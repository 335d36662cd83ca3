#pragma once
// The window that asks about a newer version: "update now" (answer 0) or "later" (answer 1),
// delivered to the title scene. Its texts are inline per language, like the terms page's.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class MyTitleScene;

class UpdateQestion : public engine::Component {
 public:
  static constexpr int kUpdateNow = 0;
  static constexpr int kLater = 1;

  engine::Ref<engine::Button> cancelBtn;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Label> titlelbl;
  engine::Ref<engine::Label> msglbl;
  std::vector<LocalizationInfo> title;
  std::vector<LocalizationInfo> msg;
  // The buttons' captions, so they speak the window's language too.
  engine::Ref<engine::Label> okLbl;
  engine::Ref<engine::Label> cancelLbl;
  std::vector<LocalizationInfo> ok;
  std::vector<LocalizationInfo> cancel;
  // The title scene that receives the answer.
  engine::Ref<MyTitleScene> ts;

  void SetMyTitleScene(MyTitleScene* t);
  // Puts the texts of that language into the labels (title -> titlelbl, msg -> msglbl, and the captions).
  void SetLang(Language language);
  void TestSet(Language language) { SetLang(language); }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Answer(int result);
};

}  // namespace chipmerge
