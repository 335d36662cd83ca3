/*
 * Opens a slot once, by level. Start launches a routine that waits for a started board, checks the
 * level and subscribes to OnChangeSlot only if the slot stays closed. From then on ChangeLevel
 * repeats the check at each notification, and both paths end in SetActiveSlot, which switches this
 * object off.
 */
#include "board/AutoActiveSlot.h"

#include "board/ChipManager.h"

namespace chipmerge {

namespace {

int LastLevel() { return ChipManager::main ? ChipManager::main->lastLevel.get() : 0; }

}  // namespace

void AutoActiveSlot::Start() { StartRoutine(WaitForBoard()); }

engine::Routine AutoActiveSlot::WaitForBoard() {
  co_await engine::NextFrame{};
  const auto boardStarted = [] { return ChipManager::main && ChipManager::main->isStarted; };
  co_await engine::WaitUntil(boardStarted);
  co_await engine::NextFrame{};

  SetActiveSlot(LastLevel() >= requireLevel);
  if (!_isActiveSlot) changeSlot_ = engine::Subscription(OnChangeSlot, [this] { ChangeLevel(); });
}

void AutoActiveSlot::ChangeLevel() {
  if (_isActiveSlot || LastLevel() < requireLevel) return;
  // The slot opens only once, so the subscription is dropped as soon as the level is reached.
  changeSlot_.Reset();
  if (effectGo) {
    engine::GameObject& effect = gameObject().engine().Instantiate(*effectGo);
    effect.transform().SetPosition(transform().position());
  }
  SetActiveSlot(true);
}

void AutoActiveSlot::SetActiveSlot(bool value) {
  _isActiveSlot = value;
  if (!value) return;
  if (targetSlot) targetSlot->SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace chipmerge
