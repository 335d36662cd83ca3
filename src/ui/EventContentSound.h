#pragma once
// Lets an animation play a sound: a clip event calling "PlaySound" on this object plays the logical
// sound "event" of the object's ContentSound.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/ISounded.h"

namespace chipmerge {

class EventContentSound : public engine::Component, public ISounded {
 public:
  static constexpr const char* kSoundName = "event";
  static constexpr const char* kMessage = "PlaySound";

  EventContentSound();

  void PlaySound();
  std::vector<std::string> GetSoundNames() const override { return {kSoundName}; }
};

}  // namespace chipmerge
