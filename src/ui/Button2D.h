#pragma once
// A button in the world (on the board's side of the screen rather than on the interface): a touch
// button (ActionButton) with a caption, a badge and sprites tinted by an on/off state. A click
// calls buttonAction, if one is set.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace chipmerge {

class ActionButton;

class Button2D : public engine::Component {
 public:
  // The touch button; the one on this object when not set.
  engine::Ref<ActionButton> button;
  engine::Ref<engine::TextRenderer> text;
  engine::Ref<engine::GameObject> notice;  // shown as a badge
  std::vector<engine::Ref<engine::SpriteRenderer>> btnSprite;
  engine::Color offColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color onColor = engine::Color::White();
  std::function<void()> buttonAction;

  void SetAction(std::function<void()> action) { buttonAction = std::move(action); }
  void SetText(const std::string& value);
  void SetNotice(bool active);
  // Every btnSprite renderer takes onColor or offColor.
  void SetColor(bool isOn);

  // What a click of the touch button does.
  virtual void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace chipmerge
