#pragma once
// The pointer, the fingers and the keys, as the game reads them once per frame.
//
// The mouse and the touch screen share one query set: the left mouse button is a finger like any
// touch, so code written against the touch queries runs on the desktop too. Finger ids are small
// numbers reused as fingers lift: the first finger down (the left button on a desktop) is finger 0.
// Mouse button 0 follows finger 0 whatever it is, so the mouse queries work on a phone as well.
//
// The frame's event pump calls BeginFrame() and then ProcessEvent() for every platform event, with
// the event's point already converted to screen points (logical pixels, origin bottom-left).
// A finger, button or key changes at most once per frame: a press and a release that arrive in the
// same frame are seen as a press this frame and a release the next, so no tap is ever lost.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Key codes are the platform's; the named ones are those the game and its scripts use.
enum class Key : int32_t {
  Unknown = SDLK_UNKNOWN,
  Escape = SDLK_ESCAPE,  // the device back key arrives as Escape
  Return = SDLK_RETURN,
  Space = SDLK_SPACE,
  Backspace = SDLK_BACKSPACE,
  Tab = SDLK_TAB,
  Delete = SDLK_DELETE,
  Left = SDLK_LEFT,
  Right = SDLK_RIGHT,
  Up = SDLK_UP,
  Down = SDLK_DOWN,
  Home = SDLK_HOME,
  End = SDLK_END,
  PageUp = SDLK_PAGEUP,
  PageDown = SDLK_PAGEDOWN,
  F1 = SDLK_F1, F2 = SDLK_F2, F3 = SDLK_F3, F4 = SDLK_F4, F5 = SDLK_F5, F6 = SDLK_F6,
  F7 = SDLK_F7, F8 = SDLK_F8, F9 = SDLK_F9, F10 = SDLK_F10, F11 = SDLK_F11, F12 = SDLK_F12,
  Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha2 = SDLK_2, Alpha3 = SDLK_3, Alpha4 = SDLK_4,
  Alpha5 = SDLK_5, Alpha6 = SDLK_6, Alpha7 = SDLK_7, Alpha8 = SDLK_8, Alpha9 = SDLK_9,
  A = SDLK_a, B = SDLK_b, C = SDLK_c, D = SDLK_d, E = SDLK_e, F = SDLK_f, G = SDLK_g, H = SDLK_h,
  I = SDLK_i, J = SDLK_j, K = SDLK_k, L = SDLK_l, M = SDLK_m, N = SDLK_n, O = SDLK_o, P = SDLK_p,
  Q = SDLK_q, R = SDLK_r, S = SDLK_s, T = SDLK_t, U = SDLK_u, V = SDLK_v, W = SDLK_w, X = SDLK_x,
  Y = SDLK_y, Z = SDLK_z,
  LeftShift = SDLK_LSHIFT,
  RightShift = SDLK_RSHIFT,
  LeftControl = SDLK_LCTRL,
  RightControl = SDLK_RCTRL,
  Back = Escape,
};

// "escape", "return" (or "enter"), "space", "backspace", "tab", "delete", "left", "right", "up",
// "down", "home", "end", "pageup", "pagedown", "f1".."f12", "a".."z", "0".."9", "back" (= escape);
// letter case does not matter. Unknown names give Key::Unknown.
Key KeyFromName(std::string_view name);
// The platform key behind the platform's code (the phone's back key becomes Escape).
Key KeyFromSdl(SDL_Keycode code);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen points
  Vec2 deltaPosition;  // moved since the previous frame
  Vec2 startPosition;  // where it went down
  TouchPhase phase = TouchPhase::Began;
  bool fromMouse = false;  // the left mouse button, not a finger on a screen
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  // Starts a frame: edges of the previous frame end, fingers that lifted leave, held fingers
  // become stationary; then events deferred from the previous frame are applied.
  static void BeginFrame();
  // One platform event; point is its position in screen points (mouse and finger events).
  static void ProcessEvent(const SDL_Event& event, Vec2 point);
  // Forgets everything (tests, a new window).
  static void Reset();

  // --- mouse (button 0 is finger 0: the left button or the first finger) ---
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static Vec2 mouseDelta();           // moved this frame
  static Vec2 mouseScrollDelta();     // wheel this frame, y > 0 away from the user
  static bool mousePresent();         // a real mouse has reported a position

  // --- fingers: the held ones, and those that lifted this frame (phase Ended or Canceled) ---
  static int touchCount();
  static Touch GetTouch(int index);   // oldest first; an index out of range gives a default touch
  static std::vector<Touch> touches();
  static bool HasTouch(int fingerId);
  static Touch TouchById(int fingerId);

  // --- keys ---
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown();

  // Frames begun so far (a cheap way to tell whether the state is of this frame).
  static long long frame();
};

}  // namespace engine
