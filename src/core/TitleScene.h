#pragma once
// A plain splash: shows its scene for delayTime seconds of game time, then loads the next scene.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class TitleScene : public engine::Component {
 public:
  float delayTime = 1;
  std::string loadScenName;

 protected:
  void Start() override;

 private:
  engine::Routine LoadAfterDelay();
};

}  // namespace chipmerge
