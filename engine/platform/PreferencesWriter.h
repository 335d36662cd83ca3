#pragma once
// Writes the preferences' saves that their spacing put off, at the end of each frame once it is due.
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"

namespace engine {

class PreferencesWriter final : public EngineSystem {
 public:
  void EndFrame() override { Preferences::Instance().WriteDue(); }
};

}  // namespace engine
