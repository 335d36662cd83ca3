#pragma once
// The settings switch for analytics (TamselAnalytics::SetEnabled).
#include "services/TamselAnalytics.h"
#include "ui/SwitchButton.h"

namespace chipmerge {

class SetAnalyticsBtn : public SwitchButton {
 public:
  bool IsOn() const override { return TamselAnalytics::IsEnabled(); }

 protected:
  void Set(bool on) override { TamselAnalytics::SetEnabled(on); }
};

}  // namespace chipmerge
