#pragma once
// A one-time hint: shown the first time only (its profile entry `saveKey` is then set to "1"), it
// goes by itself after `delay` seconds, or at once when hidden. Shown before, it goes at once.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class HelpIndicator : public engine::Component {
 public:
  std::string saveKey;  // set in the scene
  float delay = 10;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine ShowOnce();
};

}  // namespace chipmerge
