#pragma once
// An on/off switch. A click flips it; its graphic (the check mark) is drawn only while it is on.
// Toggles of one group are exclusive: turning one on turns the others off, and unless the group
// allows it, the one that is on cannot be switched off by a click.
#include <vector>

#include "engine/core/Notification.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;

  Graphic* graphic = nullptr;  // the check mark
  Notification<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowMark();
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // those that are on
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  void SetAllTogglesOff(bool notify = true);

 protected:
  void Start() override;  // without switching off, one toggle is on

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  void TurnedOn(Toggle& toggle, bool notify);
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
