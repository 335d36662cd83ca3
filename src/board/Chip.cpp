/*
 * Runs a chip's level picture and its packed box. SetPacking(true) starts a timer; the timer or
 * UnPacking then starts Opening, which ends by clearing _isPacking and marking the slot ready. The
 * handle cUnPacking keeps a second opening from starting while one runs.
 */
#include "board/Chip.h"

#include <string>

#include "board/ChipManager.h"
#include "board/Slot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void Chip::Awake() {
  mGo = &gameObject();
  mTrans = &transform();
  if (!cAni) cAni = GetComponent<ContentAnimator>();
  if (!sound) sound = GetComponent<ContentSound>();
}

// Clears any offset, turn or scale that an interrupted clip left on the picture.
void Chip::OnEnable() { ResetRoot(); }

void Chip::OnDisable() {
  if (openEffectGo) openEffectGo->SetActive(false);
}

void Chip::ResetRoot() {
  if (!root) return;
  root->SetLocalPosition(engine::Vec3::Zero());
  root->SetLocalRotation(0);
  root->SetLocalScale(engine::Vec3::One());
}

void Chip::SetLevel(int value) {
  _level_ = value;
  if (levelLbl) levelLbl->text = std::to_string(value);
  const ChipManager* manager = ChipManager::main;
  // Levels count from 1 and the list from 0, so level 3 uses entry 2. A level outside the
  // catalogue keeps the previous sprite.
  if (chipImage && manager && value >= 1 && value <= static_cast<int>(manager->lChipInfos.size()))
    chipImage->sprite = manager->lChipInfos[static_cast<size_t>(value - 1)].icon;
}

void Chip::SetPacking(bool packing) {
  if (packing) {
    if (packingGo) packingGo->SetActive(true);
    StartRoutine(PackingTimer());
    _isPacking = true;
  } else {
    if (packingGo) packingGo->SetActive(false);
    // Stops the timer and a running opening alike, so neither can later mark the slot ready. The
    // picture may be caught mid-shake, hence the reset.
    StopAllRoutines();
    ResetRoot();
    _isPacking = false;
  }
}

void Chip::UnPacking() {
  if (!_isPacking || cUnPacking.Running()) return;
  // Must precede the start of Opening, which it would otherwise stop as well.
  StopAllRoutines();  // the timer
  cUnPacking = StartHeldRoutine(Opening());
}

void Chip::MergeAnimation() {
  if (cAni) cAni->Play("Merge");
}

engine::Routine Chip::PackingTimer() {
  co_await engine::WaitForSeconds(kPackingSeconds);
  if (!cUnPacking.Running()) cUnPacking = StartHeldRoutine(Opening());
}

engine::Routine Chip::Opening() {
  if (cAni) cAni->Play("Shake");
  co_await engine::WaitForSeconds(kShakeSeconds);
  ResetRoot();
  if (cAni) cAni->Play("open");
  if (sound) sound->Play("open");
  if (packingGo) packingGo->SetActive(false);
  co_await engine::WaitForSeconds(kOpenSeconds);
  if (openEffectGo) openEffectGo->SetActive(false);
  // Cleared only after both waits, so an untouched chip counts as packed for about 8 + 1 + 1 = 10
  // seconds.
  _isPacking = false;
  if (slot) slot->isReady = true;
}

}  // namespace chipmerge
