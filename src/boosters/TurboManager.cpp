#include "boosters/TurboManager.h"

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"

namespace chipmerge {

TurboManager::TouchCount& TurboManager::TouchCount::operator=(int value) {
  value_ = value;
  if (CurrentUser::main) CurrentUser::main->SetIntValue(owner_.TouchCountSaveKey, value);
  return *this;
}

void TurboManager::Start() {
  if (CurrentUser::main) {
    try {
      touchCount.value_ = CurrentUser::main->GetIntValue(TouchCountSaveKey);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("TurboManager: the tap count is unreadable and starts at 0: ") + e.what());
      touchCount = 0;
    }
  }
  counterRefresh_ = engine::Subscription(ItemCounter::refresh, [this] { Refresh(); });
  totalPowerChange_ = engine::Subscription(ChipManager::OnChangeTotalPower, [this] { Refresh(); });
  Refresh();
}

void TurboManager::Refresh() {
  const ChipManager* board = ChipManager::main;
  touchPower = board ? ChipManager::Boosted(board->totalPower, board->totalPowerRate) : BigInteger();
}

}  // namespace chipmerge
