#pragma once
// Shows objects by the device's language (not the language the player chose in the game): for
// instance a store badge or a legal line that exists only in some countries.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LocalizationInfo.h"

namespace chipmerge {

class SystemLanguageMask : public engine::Component {
 public:
  struct Info {
    Language targetLanaguage = Language::English;
    std::vector<engine::Ref<engine::GameObject>> targetGos;
  };

  // Active exactly when no entry matches the device language.
  std::vector<engine::Ref<engine::GameObject>> defaultGo;
  std::vector<Info> lInfos;

  // Shows the objects of the entries for the language and hides the others.
  void Apply(Language deviceLanguage);

 protected:
  void Start() override;
};

}  // namespace chipmerge
