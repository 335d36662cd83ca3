#include "board/AddPowerColider.h"

#include "board/ChipManager.h"

namespace chipmerge {

void AddPowerColider::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  if (ChipManager* board = ChipManager::main) board->AddPower(multiplyAddPower, effectPos, false);
}

}  // namespace chipmerge
