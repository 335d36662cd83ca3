#pragma once
// A button that switches to one language.
#include <functional>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Button;
}

namespace chipmerge {

class LanguageSelectBtn : public engine::Component {
 public:
  // The button clicked; the one on this object when not set.
  engine::Ref<engine::Button> selectBtn;
  Language lang = Language::English;

  // True while a panel clip runs (CPanel::uiAnimation > 0); the page system sets it. A language
  // switch in the middle of a page transition would redraw labels that are sliding away.
  static inline std::function<bool()> panelClipRunning;

  // What a click does: LearnLanguage(lang), unless a panel clip runs.
  void Select();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription click_;
};

}  // namespace chipmerge
