#pragma once
// One slot of the board. It holds at most one chip, keeps its content in the profile, and does the
// moves the finger asks for: dragging its chip, and on release moving, swapping, merging or
// discarding it. The input (ControlAssistant) finds slots with a point query on their 2D trigger
// collider and calls Drag and Release on the slot the drag started from.
//
//   slot.SpawnChip(2, true, true, true);   // a bought level-2 chip, boxed, falling in
//   slot.Release(target);                  // the finger was lifted over `target` (or nothing)
#include <string>
#include <vector>

#include "board/IClickSlot.h"
#include "board/IHoverSlot.h"
#include "board/SlotData.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/IAnimated.h"
#include "ui/ISounded.h"

namespace engine {
struct Template;
}

namespace chipmerge {

class Chip;
class ContentAnimator;
class ContentSound;

class Slot : public engine::Component, public IAnimated, public ISounded, public IHoverSlot, public IClickSlot {
 public:
  // Raised after every change of a slot's content (the permanent boosters listen).
  static inline engine::Notification<> Refresh;
  // Every slot created, in creation order. A destroyed slot leaves it, so a scene that is unloaded
  // leaves nothing behind.
  static inline std::vector<Slot*> all;
  // Local depth of a dragged chip: in front of the board.
  static inline float zDepth = -100;
  static constexpr const char* kSaveKeyPrefix = "Slot_";

  // The highest chip level any slot record in the profile holds (those of slots not created yet
  // included); 0 when none holds a chip or there is no profile.
  static int HighestStoredChipLevel();

  ContentSound* sound = nullptr;     // looked up on the slot at creation
  ContentAnimator* cAni = nullptr;   // looked up on the slot at creation
  const engine::Template* mergeEffect = nullptr;  // pooled burst where two chips became one
  engine::Transform* mTrans = nullptr;
  engine::GameObject* slotOutline = nullptr;  // shown while the slot is empty
  Chip* chip = nullptr;                       // the chip in the slot, or none
  bool isReady = true;   // false while its chip moves, drops or merges
  bool isDrag = false;   // the chip dragged from here has passed the drag threshold
  engine::Transform* chipParent = nullptr;    // the chip rests at its local origin
  int slotIndex = 0;                          // the slot's identity, unique on the board
  SlotData sData;
  std::string saveKey;                        // "Slot_" + slotIndex
  bool isHover = false;
  engine::GameObject* horverGo = nullptr;     // the hover mark

  Slot();
  ~Slot() override;

  // --- IAnimated, IHoverSlot, IClickSlot, ISounded ---
  std::vector<std::string> GetAnimationNames() const override { return {"Drop", "Merge"}; }
  bool IsReady() override { return isReady; }
  int SlotIndex() override { return slotIndex; }
  void Click(engine::Vec2 point) override;  // nothing: the input handles slots itself
  std::vector<std::string> GetSoundNames() const override { return {"Drop", "Merge", "NotMatch"}; }

  // The input's hover notification: hSlot is what the finger is over during a drag, or none.
  void OnHover(IHoverSlot* hSlot);
  // The finger is at this world point while dragging from this slot.
  void Drag(engine::Vec2 point);
  // The finger was lifted over hSlot (none when over nothing usable).
  void Release(IHoverSlot* hSlot);

  // Puts c into the slot (none empties it) and saves.
  void SetChip(Chip* c);
  // Sets the chip's level and saves; nothing without a chip.
  void SetChipLevel(int level);
  // Starts merging combineChip into this slot's chip; false when it cannot.
  bool CombineChip(Chip* combineChip);
  // Destroys the chip and empties the slot.
  void RemoveChip();
  // A new chip of that level in this (empty, ready) slot, boxed when isPacking, falling in when
  // isDrop, else growing in place.
  void SpawnChip(int level, bool isPurchased, bool isPacking, bool isDrop);
  void DropEffect();
  void MergeEffect();
  // Debug aid: raises the slot's chip by one level as a merge would.
  void TestAddLevel();


 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Save();
  void ShowOutline(bool show);
  void Unmark();
  Chip* NewChip(int level);
};

}  // namespace chipmerge
