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
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The keys the game and its scripts use; the platform backend maps its own codes onto them.
enum class Key : int32_t {
  Unknown,
  Escape,  // the device back key arrives as Escape
  Return,
  Space,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  Back = Escape,
};

// One event of the platform, already in screen points (logical pixels, origin bottom-left).
struct InputEvent {
  enum class Type { MouseMove, MouseDown, MouseUp, MouseWheel, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp };
  Type type = Type::MouseMove;
  Vec2 point{};              // mouse and finger events
  int button = 0;            // MouseDown/Up: 0 left, 1 right, 2 middle
  Vec2 scroll{};             // MouseWheel: y > 0 away from the user
  int64_t touchDevice = 0;   // Finger*: the platform's names of a real finger
  int64_t finger = 0;
  Key key = Key::Unknown;    // Key*
  bool repeat = false;       // Key*: the platform's auto-repeat

  static InputEvent Mouse(Type type, Vec2 point, int button = 0) {
    return {.type = type, .point = point, .button = button};
  }
  static InputEvent Wheel(Vec2 scroll) { return {.type = Type::MouseWheel, .scroll = scroll}; }
  static InputEvent Finger(Type type, int64_t finger, Vec2 point, int64_t touchDevice = 1) {
    return {.type = type, .point = point, .touchDevice = touchDevice, .finger = finger};
  }
  static InputEvent Keyboard(Type type, Key key, bool repeat = false) {
    return {.type = type, .key = key, .repeat = repeat};
  }
};

Key KeyFromName(std::string_view name);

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
  // One platform event.
  static void ProcessEvent(const InputEvent& event);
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
