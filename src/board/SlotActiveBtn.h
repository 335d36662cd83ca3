#pragma once
// The lock over a hidden slot, bought with diamonds: a tap opens the page "SlotPurchaseWindow"
// for this lock; buying it switches the slot on and the lock off, and the purchase is kept in the
// profile ("SlotActiveBtnSaveKey" + identifier = "True"), so the slot stays open in later runs.
//
//   SlotActiveBtn& lock = cover.AddComponent<SlotActiveBtn>();
//   lock.identifier = 25;          // unique per lock; set before the scene wakes
//   lock.targetSlot = &slotObject;
//   if (SlotActiveBtn::curBtn->Purchase()) ...   // what the window's buy button does
#include <string>

#include "board/IClickSlot.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class SlotActiveBtn : public engine::Component, public IClickSlot {
 public:
  static constexpr const char* kSaveKeyPrefix = "SlotActiveBtnSaveKey";
  static constexpr const char* kPage = "SlotPurchaseWindow";

  // The lock whose purchase window is open (the one tapped last).
  static inline engine::Ref<SlotActiveBtn> curBtn;

  engine::GameObject* targetSlot = nullptr;    // the hidden slot's object
  const engine::Template* effectGo = nullptr;  // shown where the lock was when it is bought
  int identifier = 0;
  int diamondCount = 50;                       // the price
  std::string saveKey;                         // kSaveKeyPrefix + identifier, set at creation

  bool isPurchased() const { return _isPurchased; }
  // true: stores "True", switches the slot on and this lock off. false changes nothing else.
  void SetPurchased(bool value);

  // A tap on the lock: it becomes curBtn and the purchase window opens.
  void Click(engine::Vec2 point) override;
  // Pays diamondCount diamonds and opens the slot; false, with nothing changed, when the diamonds
  // do not cover the price.
  bool Purchase();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool _isPurchased = false;
};

}  // namespace chipmerge
