/*
 * Feeds hand-made SDL events through the SDL backend into Input and checks the state a game would
 * poll. Each InputTest opens a frame with BeginFrame, feeds events and then queries. BeginFrame is
 * what ages that state: a press stops being new, a lifted finger goes, and a release held back
 * from the last frame comes out. Input's state is static and shared, so the fixture resets it
 * around each test. The KeyNames tests check only the key lookups and need no frame.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_touch.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"

using namespace engine;

namespace {

SDL_Event MouseButton(bool down, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  return e;
}
SDL_Event MouseMotion(Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  return e;
}
// The default device only has to differ from SDL_MOUSE_TOUCHID, which marks touches SDL derived
// from the mouse. Input does not pass the SDL finger id on: id 41 below becomes finger 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  return e;
}
SDL_Event KeyEvent(bool down, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

// What the renderer's event pump does with an SDL event: the backend turns it into the engine's.
void Feed(const SDL_Event& event, Vec2 point) {
  // The position comes from the caller, as the helpers above leave the event's own coordinates at
  // zero. An event that converts to nothing never reaches Input.
  if (auto input = sdl::ToInputEvent(event, point)) Input::ProcessEvent(*input);
}

class InputTest : public ::testing::Test {
 protected:
  // Reset on both sides, because some tests end with a button or finger still down, which would
  // otherwise show up in the next one.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, LeftButtonIsFingerZeroThroughItsWholeLife) {
  Input::BeginFrame();
  Feed(MouseMotion(), {100, 200});
  Feed(MouseButton(true), {100, 200});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).fromMouse);

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // With no event in the new frame a held finger turns Stationary; the motion fed next makes it
  // Moved within the same frame.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Feed(MouseMotion(), {130, 160});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From (100, 200) to (130, 160) is (30, -40); finger 0 and the mouse report the same movement.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -40));
  EXPECT_EQ(Input::mouseDelta(), Vec2(30, -40));
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 160));

  Input::BeginFrame();
  Feed(MouseButton(false), {130, 160});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);  // a lifted finger stays for the frame it lifted in
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The start stays where the finger went down, although it lifted at (130, 160).
  EXPECT_EQ(Input::GetTouch(0).startPosition, Vec2(100, 200));

  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// A press and a release within one frame must still be seen as two edges.
TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
  Input::BeginFrame();
  Feed(MouseButton(true), {10, 10});
  Feed(MouseButton(false), {10, 10});
  Feed(Finger(SDL_FINGERDOWN, 5), {50, 50});
  Feed(Finger(SDL_FINGERUP, 5), {50, 50});
  Feed(KeyEvent(true, SDLK_SPACE), {});
  Feed(KeyEvent(false, SDLK_SPACE), {});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The release is held back until the next BeginFrame. Applied at once, it would end the press
  // before code that polls once per frame could see it.
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));

  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ASecondFingerComesFromTouchAndIdsAreReused) {
  Input::BeginFrame();
  Feed(MouseButton(true), {10, 10});
  Feed(Finger(SDL_FINGERDOWN, 41), {300, 400});
  ASSERT_EQ(Input::touchCount(), 2);
  // GetTouch takes an index in order of arrival, TouchById takes an id. The two agree here but
  // differ once finger 0 has lifted.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FALSE(Input::GetTouch(1).fromMouse);

  Input::BeginFrame();
  Feed(Finger(SDL_FINGERMOTION, 41), {310, 400});
  EXPECT_EQ(Input::TouchById(1).deltaPosition, Vec2(10, 0));
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));  // only finger 0 moves the mouse position
  // This finger was pressed in an earlier frame, so it ends now; the next BeginFrame drops it and
  // frees id 0.
  Feed(MouseButton(false), {10, 10});

  Input::BeginFrame();
  Feed(Finger(SDL_FINGERDOWN, 42), {500, 500});
  EXPECT_EQ(Input::TouchById(0).position, Vec2(500, 500));  // the free id 0 is taken again
  EXPECT_TRUE(Input::GetMouseButtonDown(0));                // and mouse button 0 follows it
  EXPECT_EQ(Input::mousePosition(), Vec2(500, 500));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);                // oldest first
}

TEST_F(InputTest, EventsThePlatformMirroredFromTheOtherDeviceAreIgnored) {
  Input::BeginFrame();
  // SDL can report one contact as both a mouse and a touch event. Counting both would make two
  // fingers of one, so the copy is dropped whichever way it was mirrored.
  Feed(MouseButton(true, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {1, 1});
  Feed(Finger(SDL_FINGERDOWN, 1, SDL_MOUSE_TOUCHID), {1, 1});
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, OtherMouseButtonsAreNotFingers) {
  Input::BeginFrame();
  Feed(MouseButton(true, SDL_BUTTON_RIGHT), {5, 5});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysHaveEdgesAndTheBackKeyIsEscape) {
  Input::BeginFrame();
  Feed(KeyEvent(true, SDLK_AC_BACK), {});
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  Input::BeginFrame();
  Feed(KeyEvent(true, SDLK_AC_BACK, 1), {});  // auto-repeat is no new press
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  Feed(KeyEvent(false, SDLK_AC_BACK), {});
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, WheelAddsUpWithinAFrame) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1.5f;
  Input::BeginFrame();
  Feed(e, {});
  // Two events of 1.5 make 3. Only preciseY is filled in, so fractions of a notch must survive the
  // conversion.
  Feed(e, {});
  EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 3));
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  // Without the clearing here the flipped event would leave 3 - 1.5 = 1.5 instead of -1.5.
  Input::BeginFrame();
  Feed(e, {});
  EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, -1.5f));
}

TEST(KeyNames, NamesScriptsUse) {
  // Letter case does not matter, and a number must be written exactly: "f12" is a key, while "f01"
  // and "f13" are not.
  const std::pair<const char*, Key> cases[] = {
      {"escape", Key::Escape}, {"Back", Key::Escape}, {"return", Key::Return}, {"enter", Key::Return},
      {"space", Key::Space},   {"a", Key::A},         {"Z", Key::Z},           {"7", Key::Alpha7},
      {"f12", Key::F12},       {"f13", Key::Unknown}, {"f01", Key::Unknown},   {"nope", Key::Unknown},
      {"", Key::Unknown},      {"pageup", Key::PageUp},
  };
  for (auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

// Every key the engine names maps to an SDL code and back, and the phone's back key is Escape.
TEST(KeyNames, SdlCodesMapBothWays) {
  // Relies on the enumerators from Escape to RightControl being contiguous; a key added outside
  // that range is not checked. The way back also catches two keys sharing one SDL code, since only
  // one of them could be returned.
  for (int k = static_cast<int>(Key::Escape); k <= static_cast<int>(Key::RightControl); ++k) {
    const Key key = static_cast<Key>(k);
    EXPECT_NE(sdl::SdlKeycode(key), SDLK_UNKNOWN) << k;
    EXPECT_EQ(sdl::KeyFromSdl(sdl::SdlKeycode(key)), key) << k;
  }
  EXPECT_EQ(sdl::SdlKeycode(Key::Z), SDLK_z);
  EXPECT_EQ(sdl::SdlKeycode(Key::F12), SDLK_F12);
  // Checked apart from the loop, because Escape has one SDL code on the way out but is reached
  // from two on the way in.
  EXPECT_EQ(sdl::KeyFromSdl(SDLK_AC_BACK), Key::Escape);
  EXPECT_EQ(sdl::KeyFromSdl(SDLK_CAPSLOCK), Key::Unknown);
}

}  // namespace
