#pragma once
// What the booster pages (the turbo shop, the buildings window) build with: a hidden panel with its
// clips, a card with its title and close button, pill buttons and placed pictures, all in points
// from the top left of their parent.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "scenes/PageKit.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace chipmerge {
class CPanel;
}

namespace scenes::boosterkit {

using namespace palette;

// A stretched panel under `canvas`, inactive until its page shows it, with the shell's panel clips.
engine::GameObject& Panel(engine::GameObject& canvas, const std::string& name, chipmerge::CPanel*& panel);
// A card of w x h at (x, y) with its title phrase `title` beside the picture `icon`, and a close
// button (Card/Close) that goes back a page and that the back key presses.
engine::GameObject& Card(engine::GameObject& panel, float x, float y, float w, float h, const char* icon,
                         const char* title);
engine::Image& PictureAt(engine::GameObject& parent, const std::string& name, const char* sprite, float x, float y,
                         float w, float h, engine::Color color = engine::Color::White());
engine::Button& PillButton(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                           engine::Color face);
// Gold and blue stars flying out in a ring: a purchase went through (pool group UI2).
const engine::Template& UpgradeBurst();
// The field's controls over the scenery band (FieldPanel/BandHud, made on first use), which step
// aside while the buildings window's world takes the band.
engine::GameObject& BandHud(engine::GameObject& field);
// Puts the page's panel over the pages before it, under the effect layers and the flying icons.
void UnderEffects(engine::GameObject& canvas, engine::GameObject& panel);

}  // namespace scenes::boosterkit
