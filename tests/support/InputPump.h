#pragma once
// Stands in for the window's event pump: events queued by a test reach Input at the start of the
// next frame, each with its screen point, as the renderer delivers them.
#include <SDL2/SDL_events.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace test_support {

class InputPump : public engine::EngineSystem {
 public:
  void BeginFrame() override {
    engine::Input::BeginFrame();
    for (auto& [event, point] : queue_) engine::Input::ProcessEvent(event, point);
    queue_.clear();
  }

  void Queue(const SDL_Event& event, engine::Vec2 point = {}) { queue_.push_back({event, point}); }
  // A key going down (or up) in the next frame.
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    Queue(e);
  }
  // One press and release of the device's back key, a frame each.
  void PressBack(engine::Engine& engine) {
    Key(SDLK_ESCAPE, true);
    engine.RunFrame();
    Key(SDLK_ESCAPE, false);
    engine.RunFrame();
  }

 private:
  std::vector<std::pair<SDL_Event, engine::Vec2>> queue_;
};

}  // namespace test_support
