#include "board/ChipManager.h"

#include <string>

#include "engine/core/Log.h"

namespace chipmerge {

void ChipManager::Initalize() {
  engine::Log::Info("ChipManager: the board starts at chip level " + std::to_string(lastLevel));
}

}  // namespace chipmerge
