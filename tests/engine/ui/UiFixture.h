#pragma once
// A small interface world for the widget tests: canvases, rectangles at screen positions, and a
// finger fed through Input exactly as the frame's event pump feeds it.
#include <gtest/gtest.h>


#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "support/InputPump.h"

namespace uitest {

using namespace engine;


class UiTest : public ::testing::Test {
 protected:
  UiTest() : pump(engine.AddSystem<test_support::InputPump>()), events(engine.AddSystem<EventSystem>()) { Input::Reset(); }
  ~UiTest() override { Input::Reset(); }

  Canvas& MakeCanvas(int sortingOrder = 0) {
    auto& object = engine.CreateObject("canvas");
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.UpdateLayout();
    return canvas;
  }
  // An element at a screen rectangle (the parent's bottom-left corner must be at the given origin).
  GameObject& MakeRect(Transform& parent, Rect r, const char* name = "rect", Vec2 parentOrigin = {}) {
    auto& object = engine.CreateObject(name, &parent);
    RectTransform::Of(object).Place({0, 0}, {r.w, r.h}, Vec2{r.x, r.y} - parentOrigin);
    return object;
  }
  Image& MakeImage(Transform& parent, Rect r, const char* name = "image", Vec2 parentOrigin = {}) {
    return MakeRect(parent, r, name, parentOrigin).AddComponent<Image>();
  }

  void Send(InputEvent::Type type, Vec2 p) { pump.Queue(InputEvent::Mouse(type, p)); }
  // One frame each: the finger goes down, moves, lifts.
  void Down(Vec2 p) {
    Send(InputEvent::Type::MouseMove, p);
    Send(InputEvent::Type::MouseDown, p);
    engine.RunFrame();
  }
  void MoveTo(Vec2 p) {
    Send(InputEvent::Type::MouseMove, p);
    engine.RunFrame();
  }
  void Up(Vec2 p) {
    Send(InputEvent::Type::MouseMove, p);
    Send(InputEvent::Type::MouseUp, p);
    engine.RunFrame();
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }

  Engine engine;
  test_support::InputPump& pump;
  EventSystem& events;
};

}  // namespace uitest
