/*
 * Translates SDL mouse, wheel, finger and key events into the engine's input events, and key codes
 * in both directions. ToInputEvent switches on the event type and leaves the naming of keys to
 * KeyFromSdl. That function and SdlKeycode read the same two constant tables, so a key added to a
 * table works both ways. No state is kept between calls.
 */
#include "engine/input/sdl/SdlInput.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <array>
#include <utility>

namespace engine::sdl {

namespace {

using Type = InputEvent::Type;

// Keys whose codes are not in a run (letters, digits and F1..F12 are, in both numberings).
constexpr std::array<std::pair<Key, SDL_Keycode>, 18> kSingleKeys{{
    {Key::Escape, SDLK_ESCAPE},       {Key::Return, SDLK_RETURN},     {Key::Space, SDLK_SPACE},
    {Key::Backspace, SDLK_BACKSPACE}, {Key::Tab, SDLK_TAB},           {Key::Delete, SDLK_DELETE},
    {Key::Left, SDLK_LEFT},           {Key::Right, SDLK_RIGHT},       {Key::Up, SDLK_UP},
    {Key::Down, SDLK_DOWN},           {Key::Home, SDLK_HOME},         {Key::End, SDLK_END},
    {Key::PageUp, SDLK_PAGEUP},       {Key::PageDown, SDLK_PAGEDOWN}, {Key::LeftShift, SDLK_LSHIFT},
    {Key::RightShift, SDLK_RSHIFT},   {Key::LeftControl, SDLK_LCTRL}, {Key::RightControl, SDLK_RCTRL},
}};

// A run holds count consecutive keys, starting at first and at code. Both numberings must rise in
// step over the run, since a key is found by its distance from the start.
struct KeyRun {
  Key first;
  SDL_Keycode code;
  int count;
};
constexpr std::array<KeyRun, 3> kKeyRuns{{{Key::A, SDLK_a, 26}, {Key::Alpha0, SDLK_0, 10}, {Key::F1, SDLK_F1, 12}}};

// The engine counts left, right, middle, while SDL puts the middle button before the right one, so
// the value is mapped case by case instead of shifted. Other buttons give -1, which ToInputEvent
// drops.
int MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
  if (code == SDLK_AC_BACK) return Key::Escape;
  for (const auto& [key, sdlCode] : kSingleKeys)
    if (sdlCode == code) return key;
  // SDLK_c lies 2 past SDLK_a, so it becomes the key 2 past Key::A.
  for (const KeyRun& run : kKeyRuns)
    if (code >= run.code && code < run.code + run.count)
      return static_cast<Key>(static_cast<int>(run.first) + (code - run.code));
  return Key::Unknown;
}

// Escape gives SDLK_ESCAPE and not SDLK_AC_BACK: the back key is mapped one way only.
SDL_Keycode SdlKeycode(Key key) {
  for (const auto& [engineKey, sdlCode] : kSingleKeys)
    if (engineKey == key) return sdlCode;
  const int k = static_cast<int>(key);
  for (const KeyRun& run : kKeyRuns)
    if (k >= static_cast<int>(run.first) && k < static_cast<int>(run.first) + run.count)
      return run.code + (k - static_cast<int>(run.first));
  return SDLK_UNKNOWN;
}

std::optional<InputEvent> ToInputEvent(const SDL_Event& e, Vec2 point) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // fingers come as fingers
      return InputEvent::Mouse(Type::MouseMove, point);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = MouseButton(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) return std::nullopt;
      return InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp, point, button);
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // SDL marks a reversed scroll direction as flipped; negating both axes gives one sign
      // convention either way.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      return InputEvent::Wheel(Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // the mouse comes as the mouse
      const Type type = e.type == SDL_FINGERDOWN ? Type::FingerDown
                        : e.type == SDL_FINGERUP ? Type::FingerUp
                                                 : Type::FingerMove;
      return InputEvent::Finger(type, e.tfinger.fingerId, point, e.tfinger.touchId);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return InputEvent::Keyboard(e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, KeyFromSdl(e.key.keysym.sym),
                                  e.key.repeat != 0);
    default: return std::nullopt;
  }
}

}  // namespace engine::sdl
