#pragma once
// Gives the labels on its object the font of the language in use, and a new one whenever the
// language changes. The fonts come from a LanguageAssetAssistant on the same object when there
// is one, else from the game-wide table.
#include <optional>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Label;
class TextRenderer;
}  // namespace engine

namespace chipmerge {

class LanguageAssetAssistant;

class MyFontAssetChanger : public engine::Component {
 public:
  // The language whose fonts were applied last; nothing before the first.
  std::optional<Language> curLang;

  // Sets the fonts of the language, unless they are the ones applied last.
  void Apply(Language language);

  engine::Label* uiText() const { return uiText_.get(); }
  engine::TextRenderer* worldText() const { return worldText_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> uiText_;
  engine::Ref<engine::TextRenderer> worldText_;
  engine::Ref<LanguageAssetAssistant> own_;
  engine::Subscription onChange_;
};

}  // namespace chipmerge
