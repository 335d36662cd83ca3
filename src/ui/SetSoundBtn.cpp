#include "ui/SetSoundBtn.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"

namespace chipmerge {

void SetSoundBtn::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!image) image = GetComponent<engine::Image>();
  if (!button) engine::Log::Warning("SetSoundBtn on '" + gameObject().name() + "' has no button to listen to");
}

void SetSoundBtn::OnEnable() {
  if (button) click_ = engine::Subscription(button->onClick, [this] { Toggle(); });
  ShowState();
}

void SetSoundBtn::OnDisable() { click_.Reset(); }

bool SetSoundBtn::IsOn() const { return isMusic ? AudioAssistant::IsMusicOn() : !AudioAssistant::isSFXMute; }

void SetSoundBtn::Toggle() {
  if (AudioAssistant* audio = AudioAssistant::main) {
    const bool on = IsOn();
    if (isMusic)
      audio->MuteMusicBtn(on);
    else
      audio->MuteSFXButton(on);
  } else {
    engine::Log::Warning("SetSoundBtn: there is no AudioAssistant in the scene");
  }
  ShowState();
  AudioAssistant::Shot(kClickSound);
}

void SetSoundBtn::ShowState() {
  if (image) image->sprite = IsOn() ? onSprite : offSprite;
}

}  // namespace chipmerge
