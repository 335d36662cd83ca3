/*
 * Forwards clicks of a touch button to a replaceable action and updates the caption, badge and
 * sprites around it. Awake finds the button before OnEnable subscribes to it; each visual part is
 * optional, and its setter does nothing when the part is unset.
 */
#include "ui/Button2D.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "ui/ActionButton.h"

namespace chipmerge {

void Button2D::Awake() {
  if (!button) button = GetComponent<ActionButton>();
  if (!button) engine::Log::Warning("Button2D on '" + gameObject().name() + "' has no touch button to listen to");
}

void Button2D::OnEnable() {
  if (ActionButton* b = button.get()) Listen(b->OnButtonClicked, [this] { OnClick(); });
}

void Button2D::OnClick() {
  if (buttonAction) buttonAction();
}

void Button2D::SetText(const std::string& value) {
  if (engine::TextRenderer* label = text.get()) label->text = value;
}

void Button2D::SetNotice(bool active) {
  if (engine::GameObject* badge = notice.get()) badge->SetActive(active);
}

void Button2D::SetColor(bool isOn) {
  for (const auto& ref : btnSprite)
    if (engine::SpriteRenderer* sprite = ref.get()) sprite->color = isOn ? onColor : offColor;
}

}  // namespace chipmerge
