#pragma once
// What the progress pages share: a card over the dimmed board with its icon, title and close
// button (the back key presses it), and a progress bar.
#include <string>

#include "engine/core/Object.h"
#include "scenes/PageKit.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace chipmerge {
class CPanel;
}

namespace scenes::progress {

struct Card {
  engine::GameObject* panel = nullptr;
  chipmerge::CPanel* cpanel = nullptr;
  engine::GameObject* card = nullptr;
};

inline constexpr float kCardTop = 120;  // under the field's top bar, which stays in view
inline constexpr float kCardW = 688;
inline constexpr float kCardH = 1000;
inline constexpr float kListW = 656;
inline constexpr float kRowW = 624;
inline constexpr float kListTop = 108;  // under the title

// A panel named `name` (inactive until its page shows it) with the card, `icon` and the title `key`.
Card BuildCard(engine::GameObject& canvas, const std::string& name, const char* icon, const char* key);
// A bar of `w` x `h` at (x, y) from the top left of `parent`, showing a value 0..1.
engine::Slider& ProgressBar(engine::GameObject& parent, float x, float y, float w, float h);
// The diamonds a row pays: a pill `w` wide at (x, y) with the diamond; returns its count label.
engine::Label& DiamondPill(engine::GameObject& plate, float x, float y, float w);
// An icon `size` square in a well, `inset` points inside it, at (x, y): returns the icon.
engine::Image& IconInWell(engine::GameObject& plate, const char* name, const char* icon, float x, float y, float size,
                          float inset);

}  // namespace scenes::progress
