#pragma once
// The window's event pump in small: key events queued by a test reach the input at the start of
// the next frame, as the renderer delivers them.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace test_support {

class KeyPump : public engine::EngineSystem {
 public:
  void BeginFrame() override {
    engine::Input::BeginFrame();
    for (const engine::InputEvent& e : queued) engine::Input::ProcessEvent(e);
    queued.clear();
  }
  void Queue(bool down) {
    using Type = engine::InputEvent::Type;
    queued.push_back(engine::InputEvent::Keyboard(down ? Type::KeyDown : Type::KeyUp, engine::Key::Escape));
  }
  // One press and release of the back key, a frame each.
  void PressBack(engine::Engine& engine) {
    Queue(true);
    engine.RunFrame();
    Queue(false);
    engine.RunFrame();
  }
  std::vector<engine::InputEvent> queued;
};

}  // namespace test_support
