#pragma once
// The main scene's start sequence: one second after the scene starts the board is set up and
// shown, `IsStart` turns true and every counter refreshes. Routines that must not run before the
// board is on screen wait for `IsStart`.
#include "core/ComponentAssistant.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class MyGameManager : public ComponentAssistant<MyGameManager> {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr double kStartDelay = 1.0;  // seconds before the board is shown

  // False until the board page is shown; then true for the rest of the scene.
  bool IsStart = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartSequence();
};

}  // namespace chipmerge
