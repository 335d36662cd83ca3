#pragma once
// The music or effect on/off button. It shows onSprite or offSprite by the state of its switch; a
// click flips the switch and plays "UIButton" (which stays silent when the click muted the effects).
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class SetSoundBtn : public engine::Component {
 public:
  static constexpr const char* kClickSound = "UIButton";

  bool isMusic = false;  // the music switch; else the effect switch
  const engine::Sprite* onSprite = nullptr;
  const engine::Sprite* offSprite = nullptr;
  // The button clicked and the image showing the state; the ones on this object when not set.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;

  // Music on (a full music volume) or effects not muted.
  bool IsOn() const;
  // What a click does.
  void Toggle();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState();

  engine::Subscription click_;
};

}  // namespace chipmerge
