#pragma once
// The settings switch for the call-back notifications (Notifications::SetNotification).
#include "services/Notifications.h"
#include "ui/SwitchButton.h"

namespace chipmerge {

class SetNotificationBtn : public SwitchButton {
 public:
  bool IsOn() const override { return !Notifications::ProtectNotification; }

 protected:
  void Set(bool on) override { Notifications::SetNotification(!on); }
};

}  // namespace chipmerge
