#pragma once
// The board's manager. For now it holds what the shell and the game facts read; the slots, chips,
// merging and income join it with the board.
#include "core/ComponentAssistant.h"

namespace chipmerge {

class ChipManager : public ComponentAssistant<ChipManager> {
 public:
  int lastLevel = 1;  // the highest chip level reached on the board

  // Sets the board up once the scene has started (called by the shell's start routine).
  void Initalize();
};

}  // namespace chipmerge
