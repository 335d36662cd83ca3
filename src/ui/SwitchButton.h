#pragma once
// A settings switch button: it shows onSprite or offSprite by the state of its setting; a click
// flips the setting and plays "UIButton". Each setting derives and says how it reads and stores.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class SwitchButton : public engine::Component {
 public:
  static constexpr const char* kClickSound = "UIButton";

  // The button clicked and the image showing the state; the ones on this object when not set.
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> btnImage;
  const engine::Sprite* onSprite = nullptr;
  const engine::Sprite* offSprite = nullptr;

  virtual bool IsOn() const = 0;
  // What a click does.
  void Toggle();

 protected:
  virtual void Set(bool on) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState();

  engine::Subscription click_;
};

}  // namespace chipmerge
