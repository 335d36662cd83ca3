#pragma once
// The SDL backend of the input: SDL's events and key codes to the engine's, and keys back to SDL's
// (the script player speaks to SDL's own queue). Internal to the engine: no public header includes it.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine::sdl {

// The engine's event for an SDL event whose position is point (screen points); none for events the
// input does not read, and for SDL's copies of one device as the other (a mouse made from a finger,
// a finger made from the mouse).
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 point);

// The phone's back key becomes Escape; codes the engine does not name give Key::Unknown.
Key KeyFromSdl(SDL_Keycode code);
SDL_Keycode SdlKeycode(Key key);

}  // namespace engine::sdl
