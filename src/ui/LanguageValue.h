#pragma once
// The label of the language in use, written in that language ("한국어"): the same in every phrase
// table, so it is no phrase. It follows a change of language.
#include "engine/core/Object.h"

namespace chipmerge {

class LanguageValue : public engine::Component {
 protected:
  void OnEnable() override;

 private:
  void Refresh();
};

}  // namespace chipmerge
