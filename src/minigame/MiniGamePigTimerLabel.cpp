/*
 * Each frame chooses between two phrases: the refill phrase with the timer while the manager's
 * task has a next run, else the full phrase, also without a manager or task.
 */
#include "minigame/MiniGamePigTimerLabel.h"

#include "engine/render/Label.h"
#include "minigame/MiniGamePigManager.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void MiniGamePigTimerLabel::Awake() {
  if (!label) label = GetComponent<engine::Label>();
}

void MiniGamePigTimerLabel::Update() {
  if (!label) return;
  MiniGamePigManager* manager = MiniGamePigManager::main;
  const auto* task = manager ? manager->task.get() : nullptr;
  label->text = task && task->HasNext() ? Phrase("Minigame/Refill", task->GetTimer()) : Phrase("Minigame/Full");
}

}  // namespace chipmerge
