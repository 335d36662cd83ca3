#pragma once
// Stands in for the window's event pump: events queued by a test reach Input at the start of the
// next frame, as the platform backend delivers them.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace test_support {

class InputPump : public engine::EngineSystem {
 public:
  void BeginFrame() override {
    engine::Input::BeginFrame();
    for (const engine::InputEvent& event : queue_) engine::Input::ProcessEvent(event);
    queue_.clear();
  }

  void Queue(const engine::InputEvent& event) { queue_.push_back(event); }
  // A key going down (or up) in the next frame.
  void Key(engine::Key key, bool down) {
    using Type = engine::InputEvent::Type;
    Queue(engine::InputEvent::Keyboard(down ? Type::KeyDown : Type::KeyUp, key));
  }
  // One press and release of the device's back key, a frame each.
  void PressBack(engine::Engine& engine) {
    Key(engine::Key::Escape, true);
    engine.RunFrame();
    Key(engine::Key::Escape, false);
    engine.RunFrame();
  }

 private:
  std::vector<engine::InputEvent> queue_;
};

}  // namespace test_support
