#pragma once
// The window's event pump in small: key events queued by a test reach the input at the start of
// the next frame, as the renderer delivers them.
#include <SDL2/SDL_events.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace test_support {

class KeyPump : public engine::EngineSystem {
 public:
  void BeginFrame() override {
    engine::Input::BeginFrame();
    for (const SDL_Event& e : queued) engine::Input::ProcessEvent(e, {});
    queued.clear();
  }
  void Queue(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = SDLK_ESCAPE;
    queued.push_back(e);
  }
  // One press and release of the back key, a frame each.
  void PressBack(engine::Engine& engine) {
    Queue(true);
    engine.RunFrame();
    Queue(false);
    engine.RunFrame();
  }
  std::vector<SDL_Event> queued;
};

}  // namespace test_support
