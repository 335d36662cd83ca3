#pragma once
// What the board's builders share (scenes/BoardLayout.cpp and the files beside it): the draw order
// on the board camera, the art's scale, small helpers that add sprites, clips and sounds, and the
// pieces each builds.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Layout.h"
#include "scenes/BoardLayout.h"
#include "scenes/PageKit.h"

namespace engine {
class ParticleBurst;
class SpriteRenderer;
}

namespace chipmerge {
class ContentAnimator;
class ContentSound;
class HelpManager;
class LastChipChange;
class Slot;
class SlotPurchaseWindow;
class UIAssistant;
}  // namespace chipmerge

namespace scenes::boardkit {

// The names every board builder uses.
using namespace palette;
using namespace chipmerge;
using kit::Centered;
using kit::PhraseCaption;
using kit::Picture;
using kit::Text;
using engine::layout::Child;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;

// Draw order on the board camera.
inline constexpr int kBackplateOrder = -10;
inline constexpr int kSocketOrder = 0;
inline constexpr int kMarkOrder = 1;
inline constexpr int kFxOrder = 3;
inline constexpr int kChipOrder = 10;
inline constexpr int kOpenFxOrder = 12;

inline constexpr float kArtFit = kSlotPitch / 1.4f;     // the art is drawn for 140-unit cells
inline constexpr float kSlotArtScale = 0.97f * kArtFit;  // the socket leaves a thin gap between cells
inline constexpr float kChipArtScale = 0.9f * kArtFit;   // chips sit inside the socket's rim
inline constexpr float kSpawnHeight = 7.4f;    // dropped chips fall from just above the screen

// A sprite on the board camera, in draw order `order`.
engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* sprite, int order,
                               engine::Color color = engine::Color::White());
void Scale(engine::GameObject& object, float s);
// Named clips (name, clip library entry) and named sounds (name, effect) of the object.
chipmerge::ContentAnimator& Clips(engine::GameObject& object,
                                  std::initializer_list<std::pair<const char*, const char*>> clips);
chipmerge::ContentSound& Sounds(engine::GameObject& object,
                                std::initializer_list<std::pair<const char*, const char*>> sounds);

// A one-shot spray of particles, fading from `color` to clear as they die.
struct SparkLook {
  const char* sprite;  // null: a white disc
  int order;
  int count;
  engine::Vec2 lifetime, speed, size;
  float drag = 0;
  float gravity = 0;
  engine::Vec2 spin{0, 0};
  engine::Color color = engine::Color::White();
};
engine::ParticleBurst& Sparks(engine::GameObject& object, const SparkLook& look);

// The board's templates (BoardTemplates.cpp): a chip, the no-free-slot message, the trash's sparks
// and the flash of an opening cell.
extern const engine::Template kChipTemplate;
extern const engine::Template kNoEmptySlotEffect;
extern const engine::Template kTrashBurst;
extern const engine::Template kSlotUnlockBurst;
extern const engine::Template kMergeBurst;

// The tutorial's board steps (BoardHelps.cpp), on the guided first merge of the given slots.
void AddBoardHelps(chipmerge::HelpManager& help, const std::vector<chipmerge::Slot*>& slots);
// The new-chip window page (NewChipWindow.cpp) and the page "SlotPurchaseWindow" (SlotPurchasePage.cpp).
chipmerge::LastChipChange& BuildNewChipWindow(engine::GameObject& canvas, chipmerge::UIAssistant& ui);
chipmerge::SlotPurchaseWindow& BuildSlotPurchaseWindow(engine::GameObject& canvas, chipmerge::UIAssistant& ui);

}  // namespace scenes::boardkit
