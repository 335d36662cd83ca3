#pragma once
// The music or effect on/off switch. A click flips it and plays "UIButton" (which stays silent when
// the click muted the effects).
#include "ui/SwitchButton.h"

namespace chipmerge {

class SetSoundBtn : public SwitchButton {
 public:
  bool isMusic = false;  // the music switch; else the effect switch

  // Music on (a full music volume) or effects not muted.
  bool IsOn() const override;

 protected:
  void Set(bool on) override;
};

}  // namespace chipmerge
