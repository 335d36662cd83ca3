/*
 * Binds the animation message to the ContentSound on the same object, which is looked up at each
 * call; without one the message does nothing.
 */
#include "ui/EventContentSound.h"

#include "ui/ContentSound.h"

namespace chipmerge {

EventContentSound::EventContentSound() {
  DefineMessage(kMessage, [this](const engine::MessageArg&) { PlaySound(); });
}

void EventContentSound::PlaySound() {
  if (auto* sound = GetComponent<ContentSound>()) sound->Play(kSoundName);
}

}  // namespace chipmerge
