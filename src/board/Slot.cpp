/*
 * Keeps three things in step for each slot: the chip pointer, the stored record sData and the
 * profile entry under saveKey. SetChip and SetChipLevel are the routes for changing content during
 * play, and both save at once; Start restores the record without going through them. Release picks
 * one outcome for a lifted finger and hands a merge to the target's CombineChip. isReady is
 * cleared while a chip is animated and set again when the tween completes, and Drag refuses to
 * move a chip until then. Tween callbacks run later, so several of them compare the chip they
 * captured with the slot's current one before acting.
 */
#include "board/Slot.h"

#include <algorithm>

#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ControlAssistant.h"
#include "board/TrashSlot.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/Project.h"
#include "effects/PlayEffectAt.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/MyGameAssistant.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace chipmerge {

using engine::Ease;
namespace Tweens = engine::Tweens;
using engine::Vec3;

namespace {

float TransitionTime() { return Project::main ? Project::main->slotTraistionTime : 0.2f; }
float DropTime() { return Project::main ? Project::main->chipDropTime : 0.6f; }
float DragThreshold() { return Project::main ? Project::main->slot_offset : 0.7f; }

// Catalogue entries stand for levels 1 to size, so the size is also the top level. Without a
// manager this is 0, which makes every merge attempt fail the level check and makes Start skip its
// range check.
int HighestChipLevel() {
  const ChipManager* manager = ChipManager::main;
  return manager ? static_cast<int>(manager->lChipInfos.size()) : 0;
}

void ResetLocal(engine::Transform& t) {
  t.SetLocalPosition(Vec3::Zero());
  t.SetLocalRotation(0);
  t.SetLocalScale(Vec3::One());
}

}  // namespace

Slot::Slot() = default;
// OnDestroy erases the slot as well. Erasing a pointer that is already gone does nothing, so both
// paths may run in either order.
Slot::~Slot() { std::erase(all, this); }

void Slot::Awake() {
  sound = GetComponent<ContentSound>();
  cAni = GetComponent<ContentAnimator>();
  mTrans = &transform();
  if (!chipParent) chipParent = &transform();
  // The search keeps the list free of duplicates if the slot is already registered.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Slot::OnEnable() {
  if (ControlAssistant* input = ControlAssistant::main)
    Listen(input->OnHoverSlot, [this](IHoverSlot* hSlot) { OnHover(hSlot); });
}

void Slot::Start() {
  // slotIndex has to be final before Start runs, because the key is built once and every later
  // save uses it.
  saveKey = kSaveKeyPrefix + std::to_string(slotIndex);

  std::optional<SlotData> stored;
  if (CurrentUser::main) {
    try {
      stored = CurrentUser::GetDataObject<SlotData>(saveKey);
    } catch (const std::exception& e) {
      // The damaged text must be copied away first: stored stays empty on this path, so the Save
      // below overwrites the entry under the same key.
      const std::string kept = CurrentUser::main->KeepDamagedText(saveKey, CurrentUser::main->GetText(saveKey));
      engine::Log::Error("Slot " + std::to_string(slotIndex) + ": its record is unreadable; the slot starts empty and the " +
                         "record is kept under \"" + kept + "\": " + e.what());
    }
  }
  // Reached for a slot with no record yet, for an unreadable one, and when there is no profile, in
  // which case Save does nothing.
  if (!stored) {
    sData = SlotData{};
    Save();
    ShowOutline(true);
    return;
  }
  sData = *stored;
  // With 30 catalogue entries, a stored level of 31 or 0 empties the slot while 30 is kept. The
  // check needs highest > 0, since without a catalogue every stored chip would count as out of
  // range and be thrown away.
  if (const int highest = HighestChipLevel(); sData.isChip && highest > 0 && (sData.level < 1 || sData.level > highest)) {
    const std::string fault =
        "holds a chip of level " + std::to_string(sData.level) + ", outside the catalogue's 1.." + std::to_string(highest);
    sData = SlotData{false, 0};
    // CurrentUser::main needs no test here: isChip can be true only if a record was read, and that
    // happens only with a profile.
    CurrentUser::main->SetAsideDamaged("Slot " + std::to_string(slotIndex), saveKey, fault, ToDataJson(sData));
  }
  ShowOutline(!sData.isChip);
  if (!sData.isChip) return;
  // A restored chip is always unpacked; nothing is saved here.
  if (Chip* c = NewChip(sData.level)) {
    chip = c;
    c->SetPacking(false);
    ShowOutline(false);
  }
}

// Scans the raw profile texts instead of the live slots, so it works before any slot has run
// Start. Records are only read here; damaged ones are left for the slot's own Start to handle.
int Slot::HighestStoredChipLevel() {
  CurrentUser* user = CurrentUser::main.get();
  if (!user) return 0;
  int highest = 0;
  for (const auto& [key, text] : user->myInventory) {
    // The prefix alone is too wide: "Slot_7" is a slot's record, while a key with a dot after it,
    // such as "Slot_7.x", is not and is passed over.
    if (!key.starts_with(kSaveKeyPrefix) || key.find('.') != std::string::npos) continue;
    try {
      const std::optional<SlotData> record = FromDataJson<SlotData>(text, "\"" + key + "\"");
      if (record && record->isChip) highest = std::max(highest, record->level);
    } catch (const std::exception&) {
      // An unreadable slot record holds no chip the board can show.
    }
  }
  return highest;
}

void Slot::OnDestroy() {
  std::erase(all, this);
}

void Slot::Save() {
  if (CurrentUser::main) CurrentUser::SaveDataObject(saveKey, sData);
}

void Slot::ShowOutline(bool show) {
  if (slotOutline) slotOutline->SetActive(show);
}

void Slot::Unmark() {
  isHover = false;
  if (horverGo) horverGo->SetActive(false);
  // The outline comes back only for an empty slot; a slot that holds a chip loses its hover mark
  // and shows neither.
  ShowOutline(chip == nullptr);
}

// Makes a chip that rests at chipParent's origin and points back to this slot, but leaves chip and
// sData untouched. The caller has to store the result: SpawnChip does so through SetChip, which
// saves, and Start assigns the pointer directly, which does not.
Chip* Slot::NewChip(int level) {
  MyGameAssistant* assistant = MyGameAssistant::main;
  Chip* c = assistant ? assistant->GetChip<Chip>() : nullptr;
  if (!c) {
    engine::Log::Error("Slot " + std::to_string(slotIndex) + ": no chip could be made");
    return nullptr;
  }
  c->transform().SetParent(chipParent, false);
  ResetLocal(c->transform());
  c->SetLevel(level);
  c->slot = this;
  return c;
}

void Slot::Click(engine::Vec2 /*point*/) {}

// ------------------------------------------------------------------ content

void Slot::SetChip(Chip* c) {
  if (!c) {
    chip = nullptr;
    sData.isChip = false;
    sData.level = 0;
    ShowOutline(true);
  } else {
    chip = c;
    c->slot = this;
    c->transform().SetParent(chipParent, true);
    sData.isChip = true;
    sData.level = c->level();
    ShowOutline(false);
  }
  Save();
}

void Slot::SetChipLevel(int level) {
  if (!chip) return;
  chip->SetLevel(level);
  sData.level = level;
  Save();
}

void Slot::RemoveChip() {
  if (!chip) return;
  isReady = true;
  // The chip has to be destroyed while the slot still points to it, because SetChip(nullptr) drops
  // the pointer.
  gameObject().engine().Destroy(chip->gameObject());
  SetChip(nullptr);
  Refresh.Invoke();
}

void Slot::SpawnChip(int level, bool isPurchased, bool isPacking, bool isDrop) {
  Chip* c = NewChip(level);
  if (!c) return;
  // The content is saved before the animation starts, so the record already holds the new chip
  // while it is still falling or growing.
  SetChip(c);
  if (ChipManager* manager = ChipManager::main; manager && c->packingImage) {
    const engine::Sprite* box = isPurchased ? manager->purchasedPackingSprite : manager->spawnPackingSprite;
    if (box) c->packingImage->sprite = box;
  }
  c->SetPacking(isPacking);
  isReady = false;

  engine::Transform& t = c->transform();
  if (isDrop) {
    const MyGameAssistant* assistant = MyGameAssistant::main;
    const Vec3 at = t.position();
    // NewChip left the chip at its resting place, so x and z are already right and only the height
    // changes. Without a chipSpawnHeight marker, a slot at y = 2 drops its chip from y = 10.
    const float height = assistant && assistant->chipSpawnHeight ? assistant->chipSpawnHeight->position().y : at.y + 8;
    t.SetPosition({at.x, height, at.z});
    Tweens::LocalMove(t, Vec3::Zero(), DropTime()).SetEase(Ease::OutBounce).OnComplete([this, c] {
      // The chip may have been removed or replaced during the fall. A late callback must then
      // leave isReady alone, since it now describes other content.
      if (chip != c) return;
      isReady = true;
      if (sound) sound->Play("Drop");
    });
  } else {
    t.SetLocalScale({0.2f, 0.2f, 0.2f});
    Tweens::Scale(t, 1.f, 0.3f).SetEase(Ease::OutBack).OnComplete([this, c] {
      if (chip != c) return;
      if (sound) sound->Play("Drop");
      isReady = true;
    });
  }
  Refresh.Invoke();
}

void Slot::DropEffect() {
  if (cAni) cAni->Play("Drop");
  if (sound) sound->Play("Drop");
}

void Slot::MergeEffect() {
  if (cAni) cAni->Play("Merge");
  if (sound) sound->Play("Merge");
  PlayEffectAt(MySpawnPool::ItemType::Other, mergeEffect, chipParent ? chipParent->position() : transform().position());
}

void Slot::TestAddLevel() {
  if (!chip || chip->level() >= HighestChipLevel()) return;
  const int level = chip->level();
  // The manager is told the level before the rise, as in CombineChip: two level-3 chips are
  // reported as 3 and the slot then holds 4.
  if (ChipManager* manager = ChipManager::main) manager->CombineChip(level, true);
  chip->MergeAnimation();
  SetChipLevel(level + 1);
  MergeEffect();
}

// ------------------------------------------------------------------ the finger

void Slot::OnHover(IHoverSlot* hSlot) {
  const ControlAssistant* input = ControlAssistant::main;
  // The slot the drag started from never marks itself as a destination, and drops a mark it may
  // still carry.
  if (input && input->startSlot.get() == this) {
    if (isHover) Unmark();
    return;
  }
  if (hSlot == this) {
    if (!isHover) {
      isHover = true;
      if (horverGo) horverGo->SetActive(true);
      ShowOutline(false);
    }
  } else if (dynamic_cast<Slot*>(hSlot)) {
    Unmark();
  } else if (isHover) {
    Unmark();
  }
}

// The chip stays put until the finger is farther from it than the threshold, so a tap does not
// shift it. With the fallback of 0.7, a distance of 0.5 does nothing and 0.8 starts the drag; from
// then on isDrag keeps the chip following at any distance until Release clears it.
void Slot::Drag(engine::Vec2 point) {
  if (!isReady || !chip) return;
  engine::Transform& t = chip->transform();
  const float d = engine::Vec2::Distance(point, t.position().xy());
  if (!isDrag) {
    if (d <= DragThreshold()) return;
    isDrag = true;
  }
  t.SetPosition({point.x, point.y, 0});
  // The world position is set first and the depth then replaced in local space, because zDepth is
  // measured from the chip's parent and not from the world origin.
  Vec3 local = t.localPosition();
  local.z = zDepth;
  t.SetLocalPosition(local);
}

// The order of the cases carries their preconditions: after case 4 the target is another slot and
// this one has a chip, and after case 5 the target has one too, so the swap and the merge can use
// both pointers unchecked.
void Slot::Release(IHoverSlot* hSlot) {
  // 1. Discarded into the trash.
  if (auto* trash = dynamic_cast<TrashSlot*>(hSlot)) {
    trash->TrahsAni();
    if (chip) gameObject().engine().Destroy(chip->gameObject());
    SetChip(nullptr);
    isReady = true;
    isDrag = false;
    Refresh.Invoke();
    // Comes after SetChip(nullptr), so the total is refreshed once the slot no longer holds the
    // discarded chip.
    if (ChipManager* manager = ChipManager::main) manager->RefreshTotalPower();
    return;
  }
  // 2.
  isReady = false;
  Slot* target = dynamic_cast<Slot*>(hSlot);

  // 3. Over nothing: the chip slides home.
  if (!target) {
    if (Chip* c = chip) {
      Tweens::LocalMove(c->transform(), Vec3::Zero(), 0.2f).OnComplete([this, c] {
        if (chip != c) return;
        c->transform().SetLocalPosition(Vec3::Zero());
        isReady = true;
        DropEffect();
      });
    } else {
      isReady = true;
    }
    Refresh.Invoke();
    isDrag = false;
    return;
  }

  // 4. Over its own slot: back at once.
  if (target == this || !chip) {
    if (chip) {
      chip->transform().SetLocalPosition(Vec3::Zero());
      DropEffect();
    }
    isReady = true;
    Refresh.Invoke();
    isDrag = false;
    return;
  }

  // 5. Onto an empty slot: a move.
  if (!target->chip) {
    // The local copy is needed because SetChip(nullptr) clears the member before the chip is
    // centred. The target takes the chip first, which also points the chip's slot at its new
    // owner.
    Chip* c = chip;
    isReady = true;
    target->SetChip(c);
    SetChip(nullptr);
    c->transform().SetLocalPosition(Vec3::Zero());
    target->isReady = true;
    target->DropEffect();
    Refresh.Invoke();
    isDrag = false;
    return;
  }

  // 6. A swap: the target is busy or boxed, the levels differ, or both are of the highest level.
  Chip* mine = chip;
  Chip* theirs = target->chip;
  if (!target->isReady || theirs->isPacking() || theirs->level() != mine->level() ||
      mine->level() >= HighestChipLevel()) {
    // The target's chip moves as well, so both slots are locked until the exchange has finished.
    target->isReady = false;
    mine->transform().SetParent(target->chipParent, true);
    theirs->transform().SetParent(chipParent, true);
    mine->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    const float t = TransitionTime();
    for (Chip* c : {mine, theirs}) {
      Tweens::Scale(c->transform(), 1.f, t * 0.2f).SetEase(Ease::InOutBack);
    }
    Tweens::LocalMove(mine->transform(), Vec3::Zero(), t);
    // Both moves last equally long, so one callback can finish the exchange. Until it runs, each
    // slot still records its old chip although the transforms have already changed parents; the
    // two SetChip calls then swap pointers, records and back references.
    Tweens::LocalMove(theirs->transform(), Vec3::Zero(), t).OnComplete([this, target, mine, theirs] {
      isReady = true;
      target->isReady = true;
      target->SetChip(mine);
      SetChip(theirs);
      DropEffect();
      target->DropEffect();
    });
    Refresh.Invoke();
    isDrag = false;
    return;
  }

  // 7. A merge.
  if (target->CombineChip(mine)) SetChip(nullptr);
  isReady = true;
  Refresh.Invoke();
  isDrag = false;
}

// Returns as soon as the animation has started; the level rises only at its end. The resident chip
// swings one unit left and back while the other swings one unit right and back, each leg taking t,
// so a t of 0.2 gives 0.4 seconds in all. Equal levels are not checked here: the caller ensures
// that, and on true must also let go of combineChip.
bool Slot::CombineChip(Chip* combineChip) {
  if (!chip) return false;
  if (chip->level() >= HighestChipLevel()) {
    if (sound) sound->Play("NotMatch");
    return false;
  }
  isReady = false;
  const float t = TransitionTime();
  Chip* resident = chip;

  resident->transform().SetLocalPosition(Vec3::Zero());
  Tweens::LocalMove(resident->transform(), {-1, 0, 0}, t).SetEase(Ease::OutQuart).OnComplete([this, resident, t] {
    resident->transform().SetLocalPosition({-1, 0, 0});
    Tweens::LocalMove(resident->transform(), Vec3::Zero(), t).SetEase(Ease::OutQuart).OnComplete([this, resident] {
      isReady = true;
      // The slot is released before this test, so it cannot stay locked if its chip was exchanged
      // meanwhile; only the level rise is skipped.
      if (chip != resident) return;
      const int level = resident->level();
      if (ChipManager* manager = ChipManager::main) manager->CombineChip(level, true);
      resident->MergeAnimation();
      SetChipLevel(level + 1);
      MergeEffect();
    });
  });

  combineChip->transform().SetParent(chipParent, true);
  combineChip->slot = this;
  combineChip->transform().SetLocalPosition(Vec3::Zero());
  // This chain captures the chip and not the slot: the incoming chip belongs to no slot's content
  // by now, and its last step destroys it.
  Tweens::LocalMove(combineChip->transform(), {1, 0, 0}, t).SetEase(Ease::OutQuart).OnComplete([combineChip, t] {
    combineChip->transform().SetLocalPosition({1, 0, 0});
    Tweens::LocalMove(combineChip->transform(), Vec3::Zero(), t).SetEase(Ease::OutQuart).OnComplete([combineChip] {
      combineChip->gameObject().engine().Destroy(combineChip->gameObject());
    });
  });
  return true;
}

}  // namespace chipmerge
