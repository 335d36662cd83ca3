/*
 * Turns a stream of platform events into per-frame state that the queries at the end read without
 * changing it. ProcessEvent routes an event to the mouse, finger or key handler, and these edit
 * one shared state. An event that would change the same button, finger or key twice in a frame
 * goes to a queue instead, and BeginFrame replays that queue after clearing the last frame's
 * edges. BeginFrame must therefore run before the frame's new events, or old edges linger and
 * queued events lose their place. Nothing is locked, so calls belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// A touch as callers see it, plus the bookkeeping needed to compute its delta and match later
// platform events to it.
struct Finger {
  Touch touch;
  Vec2 previous;                 // position at the start of the frame
  // Matched together with platformId, so two touch devices may use the same finger number. Both
  // stay 0 for the mouse's finger, which is looked up by fromMouse instead.
  int64_t device = 0;            // the platform's names of a real finger
  int64_t platformId = 0;
};


struct State {
  std::vector<Finger> fingers;  // oldest first
  // held lasts across frames, while down and up are edges that BeginFrame clears. The arrays track
  // real mouse buttons only; touches never set them.
  std::array<bool, Input::kMouseButtons> held{};
  std::array<bool, Input::kMouseButtons> down{};
  std::array<bool, Input::kMouseButtons> up{};
  Vec2 mouse;
  Vec2 mouseAtFrameStart;
  Vec2 scroll;
  bool mousePresent = false;
  std::vector<Key> keysHeld, keysDown, keysUp;
  std::vector<InputEvent> deferred;
  // Once an event of a device waits for the next frame, the later ones of that device wait too,
  // so their order is kept.
  bool deferMouse = false, deferTouch = false, deferKeys = false;
  long long frame = 0;
};

State& S() {
  static State state;
  return state;
}

bool Ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

Finger* FindFinger(int id) {
  for (auto& f : S().fingers)
    if (f.touch.fingerId == id) return &f;
  return nullptr;
}

// Skips a lifted finger, which stays in the list until the next BeginFrame.
Finger* MouseFinger() {
  for (auto& f : S().fingers)
    if (f.touch.fromMouse && !Ended(f.touch.phase)) return &f;
  return nullptr;
}

// Unlike MouseFinger this also returns a finger that lifted this frame, which lets FingerEvent
// notice the same platform finger coming down again too early.
Finger* PlatformFinger(int64_t device, int64_t id) {
  for (auto& f : S().fingers)
    if (!f.touch.fromMouse && f.device == device && f.platformId == id) return &f;
  return nullptr;
}

// Picks the lowest id not in the list: with 0 and 2 in use it gives 1. A finger that lifted this
// frame still occupies its id, so an id can't end and begin in one frame.
int FreeFingerId() {
  for (int id = 0;; ++id)
    if (!FindFinger(id)) return id;
}

// The reference points into the vector, so it is good only until the next finger is added or
// removed.
Finger& AddFinger(Vec2 point, bool fromMouse) {
  Finger f;
  f.touch.fingerId = FreeFingerId();
  f.touch.position = point;
  f.touch.startPosition = point;
  f.touch.phase = TouchPhase::Began;
  f.touch.fromMouse = fromMouse;
  f.previous = point;
  S().fingers.push_back(f);
  return S().fingers.back();
}

void MoveFinger(Finger& f, Vec2 point) {
  f.touch.position = point;
  // Measured from the frame's start, not the last event: from x = 10, moves to 12 and then 15
  // leave a delta of 5.
  f.touch.deltaPosition = point - f.previous;
  // Only Stationary becomes Moved. A finger that began this frame keeps Began, otherwise its press
  // would be missed.
  if (f.touch.phase == TouchPhase::Stationary && !(point == f.previous)) f.touch.phase = TouchPhase::Moved;
  if (f.touch.fingerId == 0) S().mouse = point;  // finger 0 is what mouse button 0 reports
}

bool Contains(const std::vector<Key>& keys, Key k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

void Defer(const InputEvent& e, bool& flag) {
  flag = true;
  S().deferred.push_back(e);
}

void MouseEvent(const InputEvent& e) {
  State& s = S();
  const Vec2 point = e.point;
  // Also holds during BeginFrame's replay. Down, up, down in one frame gives a press now, the
  // release next frame and the second press in the frame after.
  if (s.deferMouse) return Defer(e, s.deferMouse);
  if (e.type == InputEvent::Type::MouseMove) {
    s.mouse = point;
    s.mousePresent = true;
    if (Finger* f = MouseFinger()) MoveFinger(*f, point);
    return;
  }
  const int b = e.button;
  if (b < 0 || b >= Input::kMouseButtons) return;
  const bool press = e.type == InputEvent::Type::MouseDown;
  if (press == s.held[b]) return;        // a repeated press or a release of nothing
  if (s.down[b] || s.up[b]) return Defer(e, s.deferMouse);  // this button changed already
  s.mousePresent = true;
  s.held[b] = press;
  (press ? s.down : s.up)[b] = true;
  if (b != 0) {
    s.mouse = point;
    return;
  }
  if (press) {
    Finger& f = AddFinger(point, true);
    if (f.touch.fingerId == 0) s.mouse = point;
  } else if (Finger* f = MouseFinger()) {
    // Must precede the phase change, since Ended has to be the phase that remains.
    MoveFinger(*f, point);
    f->touch.phase = TouchPhase::Ended;
  }
  s.mouse = point;
}

void FingerEvent(const InputEvent& e) {
  State& s = S();
  const Vec2 point = e.point;
  // The flag is shared by all touch fingers, so one waiting event holds back the others' events
  // until the next frame as well.
  if (s.deferTouch) return Defer(e, s.deferTouch);
  Finger* f = PlatformFinger(e.touchDevice, e.finger);
  switch (e.type) {
    case InputEvent::Type::FingerDown:
      if (f && Ended(f->touch.phase)) return Defer(e, s.deferTouch);  // lifted and down again
      if (f) return;
      {
        Finger& added = AddFinger(point, false);
        added.device = e.touchDevice;
        added.platformId = e.finger;
        if (added.touch.fingerId == 0) s.mouse = point;
      }
      return;
    case InputEvent::Type::FingerMove:
      // Moves of a finger that never went down, or has already lifted, are dropped.
      if (f && !Ended(f->touch.phase)) MoveFinger(*f, point);
      return;
    case InputEvent::Type::FingerUp:
      if (!f || Ended(f->touch.phase)) return;
      if (f->touch.phase == TouchPhase::Began) return Defer(e, s.deferTouch);  // seen down first
      MoveFinger(*f, point);
      f->touch.phase = TouchPhase::Ended;
      return;
    default: return;
  }
}

void KeyEvent(const InputEvent& e) {
  State& s = S();
  // Dropped before the deferral check, so auto-repeats never fill the queue.
  if (e.repeat) return;
  if (s.deferKeys) return Defer(e, s.deferKeys);
  const Key k = e.key;
  if (k == Key::Unknown) return;
  const bool press = e.type == InputEvent::Type::KeyDown;
  if (press == Contains(s.keysHeld, k)) return;
  if (Contains(s.keysDown, k) || Contains(s.keysUp, k)) return Defer(e, s.deferKeys);
  if (press) {
    s.keysHeld.push_back(k);
    s.keysDown.push_back(k);
  } else {
    std::erase(s.keysHeld, k);
    s.keysUp.push_back(k);
  }
}

const Finger* FingerAt(int index) {
  auto& fingers = S().fingers;
  if (index < 0 || index >= static_cast<int>(fingers.size())) return nullptr;
  return &fingers[static_cast<size_t>(index)];
}

}  // namespace

// Ignores case. Single characters are tried first, so "f" is the letter and "f1" the function key.
// Letters, digits and function keys are computed by offset, so each of those runs in Key must stay
// contiguous. An empty or unmatched name gives Unknown.
Key KeyFromName(std::string_view name) {
  std::string n;
  // The unsigned char cast matters because tolower is undefined for negative values other than
  // EOF.
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n.size() == 1) {
    const char c = n[0];
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
  }
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
    const int number = std::atoi(n.c_str() + 1);
    // Comparing the number's text back rejects what atoi tolerates: "f01" and "f1x" both parse as
    // 1 but don't equal "1".
    if (number >= 1 && number <= 12 && std::to_string(number) == n.substr(1))
      return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
  }
  static const std::pair<const char*, Key> kNames[] = {
      {"escape", Key::Escape},     {"esc", Key::Escape},       {"back", Key::Escape},
      {"return", Key::Return},     {"enter", Key::Return},     {"space", Key::Space},
      {"backspace", Key::Backspace}, {"tab", Key::Tab},        {"delete", Key::Delete},
      {"left", Key::Left},         {"right", Key::Right},      {"up", Key::Up},
      {"down", Key::Down},         {"home", Key::Home},        {"end", Key::End},
      {"pageup", Key::PageUp},     {"pagedown", Key::PageDown}, {"shift", Key::LeftShift},
      {"ctrl", Key::LeftControl},
  };
  for (auto& [text, key] : kNames)
    if (n == text) return key;
  return Key::Unknown;
}

void Input::BeginFrame() {
  State& s = S();
  ++s.frame;
  // Has to come before the loop below, which would turn lifted fingers back into stationary ones.
  std::erase_if(s.fingers, [](const Finger& f) { return Ended(f.touch.phase); });
  for (auto& f : s.fingers) {
    f.previous = f.touch.position;
    f.touch.deltaPosition = {};
    f.touch.phase = TouchPhase::Stationary;
  }
  s.down = {};
  s.up = {};
  s.keysDown.clear();
  s.keysUp.clear();
  s.scroll = {};
  // Taken before the replay, so movement from deferred events counts towards this frame's
  // mouseDelta.
  s.mouseAtFrameStart = s.mouse;
  s.deferMouse = s.deferTouch = s.deferKeys = false;
  std::vector<InputEvent> waiting;
  // The queue is emptied first because ProcessEvent may defer an event again, which would
  // otherwise grow the vector being looped over.
  waiting.swap(s.deferred);
  for (const InputEvent& e : waiting) ProcessEvent(e);
}

void Input::ProcessEvent(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::MouseMove:
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp: MouseEvent(e); break;
    // Sums up over the frame and is never deferred.
    case InputEvent::Type::MouseWheel: S().scroll += e.scroll; break;
    case InputEvent::Type::FingerDown:
    case InputEvent::Type::FingerMove:
    case InputEvent::Type::FingerUp: FingerEvent(e); break;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp: KeyEvent(e); break;
  }
}

// Keeps the frame counter, so frame() never runs backwards. A key or button still physically held
// is forgotten, and its later release is ignored as a release of nothing.
void Input::Reset() {
  const long long frame = S().frame;
  S() = State{};
  S().frame = frame;
}

// Button 0 is read from finger 0's phase, the others from the edge arrays. If a touch already
// holds id 0, a left click gets another id and doesn't show here.
bool Input::GetMouseButtonDown(int button) {
  if (button == 0) {
    const Finger* f = FindFinger(0);
    return f && f->touch.phase == TouchPhase::Began;
  }
  return button > 0 && button < kMouseButtons && S().down[static_cast<size_t>(button)];
}

bool Input::GetMouseButton(int button) {
  if (button == 0) {
    const Finger* f = FindFinger(0);
    return f && !Ended(f->touch.phase);
  }
  return button > 0 && button < kMouseButtons && S().held[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
  if (button == 0) {
    const Finger* f = FindFinger(0);
    return f && Ended(f->touch.phase);
  }
  return button > 0 && button < kMouseButtons && S().up[static_cast<size_t>(button)];
}

Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseDelta() { return S().mouse - S().mouseAtFrameStart; }
Vec2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::mousePresent() { return S().mousePresent; }

int Input::touchCount() { return static_cast<int>(S().fingers.size()); }

Touch Input::GetTouch(int index) {
  const Finger* f = FingerAt(index);
  return f ? f->touch : Touch{};
}

std::vector<Touch> Input::touches() {
  std::vector<Touch> out;
  out.reserve(S().fingers.size());
  for (auto& f : S().fingers) out.push_back(f.touch);
  return out;
}

bool Input::HasTouch(int fingerId) { return FindFinger(fingerId) != nullptr; }

Touch Input::TouchById(int fingerId) {
  const Finger* f = FindFinger(fingerId);
  return f ? f->touch : Touch{};
}

bool Input::GetKeyDown(Key key) { return Contains(S().keysDown, key); }
bool Input::GetKey(Key key) { return Contains(S().keysHeld, key); }
bool Input::GetKeyUp(Key key) { return Contains(S().keysUp, key); }
// The down array catches a left click whose finger isn't 0, and the finger 0 check catches a
// touch. A second touch finger alone doesn't count.
bool Input::anyKeyDown() { return !S().keysDown.empty() || S().down != std::array<bool, kMouseButtons>{} ||
                                   GetMouseButtonDown(0); }

long long Input::frame() { return S().frame; }

}  // namespace engine
