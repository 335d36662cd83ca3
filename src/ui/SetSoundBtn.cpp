/*
 * Ties one switch to the music or the effects. The audio calls take a mute flag, so the on state
 * is inverted on its way there.
 */
#include "ui/SetSoundBtn.h"

#include "engine/core/Log.h"
#include "ui/AudioAssistant.h"

namespace chipmerge {

bool SetSoundBtn::IsOn() const { return isMusic ? AudioAssistant::IsMusicOn() : !AudioAssistant::isSFXMute; }

void SetSoundBtn::Set(bool on) {
  AudioAssistant* audio = AudioAssistant::main;
  if (!audio) {
    engine::Log::Warning("SetSoundBtn: there is no AudioAssistant in the scene");
    return;
  }
  if (isMusic)
    audio->MuteMusicBtn(!on);
  else
    audio->MuteSFXButton(!on);
}

}  // namespace chipmerge
