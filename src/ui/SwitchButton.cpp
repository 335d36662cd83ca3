/*
 * Runs the click cycle shared by the settings switches: the derived class reads and stores the
 * setting, and this code listens, flips and redraws.
 */
#include "ui/SwitchButton.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"

namespace chipmerge {

void SwitchButton::Awake() {
  if (!btn) btn = GetComponent<engine::Button>();
  if (!btnImage) btnImage = GetComponent<engine::Image>();
  if (!btn) engine::Log::Warning("the switch on '" + gameObject().name() + "' has no button to listen to");
}

void SwitchButton::OnEnable() {
  if (btn) click_ = engine::Subscription(btn->onClick, [this] { Toggle(); });
  ShowState();
}

void SwitchButton::OnDisable() { click_.Reset(); }

void SwitchButton::Toggle() {
  Set(!IsOn());
  // Asks IsOn again, so the sprite follows the stored setting even if Set changed nothing.
  ShowState();
  AudioAssistant::Shot(kClickSound);
}

void SwitchButton::ShowState() {
  // With neither sprite given, the image keeps its own.
  if (btnImage && (onSprite || offSprite)) btnImage->sprite = IsOn() ? onSprite : offSprite;
}

}  // namespace chipmerge
