/*
 * Holds an on/off state and keeps the toggles of a group exclusive. Changes go through
 * Toggle::Set, which tells the group when a toggle turns on; the group then calls Set(false) on
 * the others. Toggle and group hold plain pointers to each other, and each destructor clears the
 * other side's.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/render/Graphic.h"

namespace engine {

Toggle::~Toggle() {
  if (group_) group_->Remove(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->Remove(*this);
  group_ = group;
  if (group_) {
    group_->Add(*this);
    // A toggle that joins while on wins over the one already on in the group.
    if (isOn_) group_->TurnedOn(*this, true);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
}

void Toggle::Start() { ShowMark(); }  // the mark may have been set after enabling

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff) return;  // a group keeps one on
  SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowMark();
  // The others go off before this toggle's own handlers run, and isOn_ is already set, so their
  // handlers find this one on.
  if (on && group_) group_->TurnedOn(*this, notify);
  if (notify) onValueChanged.InvokeGuarded("a handler of the toggle '" + gameObject().name() + "'", on);
}

void Toggle::ShowMark() {
  if (graphic) graphic->SetEnabled(isOn_);
}

ToggleGroup::~ToggleGroup() {
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
  // Walks a copy, because handlers may join or leave the group during the loop.
  for (Toggle* other : std::vector<Toggle*>(toggles_))
    if (other != &toggle && other->isOn_) other->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

// Ignores allowSwitchOff, which only limits clicks.
void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, notify);
}

void ToggleGroup::Start() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

}  // namespace engine
