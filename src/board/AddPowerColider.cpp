/*
 * Each trigger contact asks the board for income while a "scenery hits" account object is in
 * scope; without a board nothing happens.
 */
#include "board/AddPowerColider.h"

#include "board/ChipManager.h"
#include "core/Ledger.h"

namespace chipmerge {

void AddPowerColider::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  const Ledger::Account account("scenery hits");
  if (ChipManager* board = ChipManager::main) board->AddPower(multiplyAddPower, effectPos, false);
}

}  // namespace chipmerge
