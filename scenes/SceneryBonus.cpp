/*
 * Builds the energy cell that stands in a scenery, and the templates of the effects around it: the
 * pop, the hint bubble and the flying power label. AddBonusObject puts the glow, body, pop point,
 * collider and clips under one root, then hands the parts and the three templates to an
 * AddPowerClickSlot. RegisterBonusEffects lists only the pop and the power label in the pool. The
 * templates are constants of the program, so their addresses stay valid and also tell one template
 * from another.
 */
#include "scenes/SceneryBonus.h"

#include "scenes/PageKit.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/AddPowerClickSlot.h"
#include "board/TurboTouchEffect.h"
#include "scenes/EffectTemplates.h"
#include "core/MySpawnPool.h"
#include "effects/MyFollowTarget.h"
#include "engine/animation/Animation.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ContentAnimator.h"

namespace scenes {

namespace {

using namespace palette;

using namespace chipmerge;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::Vec3;
using engine::layout::Child;


// The glow's order is one below the cell's, so the body is drawn over its own halo; keep both
// above the workers and in this sequence.
constexpr int kGlowOrder = 20;  // in front of the scenery's workers
constexpr int kCellOrder = 21;
// The glow, the pop point and the tap circle share this height, so they stay centred on each other
// when it changes.
constexpr float kCellMiddle = 0.47f;  // world units from the cell's foot to its middle

Image& Picture(GameObject& object, const char* sprite, Color color) {
  Image& image = object.AddComponent<Image>();
  image.sprite = engine::Sprites::Get(sprite);
  image.preserveAspect = true;
  image.color = color;
  // Pictures of effects and hints take no touches; otherwise one floating over the cell could
  // swallow the tap meant for it.
  image.raycastTarget = false;
  return image;
}

// The pop where a bonus cell was tapped: a ring of light that swells and fades, and sparks flying
// apart as they shrink.
const engine::Template kBonusPop{"BonusPop", [](GameObject& root) {
  fx::Burst(root, {.sparks = 10,
                   .sparkSize = 38,
                   .oddSparkSize = 26,
                   .sparkSprite = "star",
                   .colors = {kTeal, kGold, kGold},
                   .distance = 140,
                   .oddDistance = 95,
                   .startAngle = 0.2f,
                   .turn = 0,
                   .pieces = {1, 0.1f, engine::Ease::InQuad},
                   .glowSize = 80,
                   .glowSprite = "circle",
                   .glowColor = Color(kTeal.r, kTeal.g, kTeal.b, 0.5f),
                   .glowScaling = {0.4f, 2.6f, engine::Ease::OutCubic},
                   .glowShare = 0.7f,
                   .fadeGlow = true});
}};

// The mark over an awake cell: a bubble with the power icon pointing down at the cell, bobbing.
// It follows the cell on the screen and keeps clear of the screen's edges.
const engine::Template kBonusHint{"BonusHint", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0});
  auto& follow = root.AddComponent<MyFollowTarget>();
  follow.isInnerScreen = true;
  // Half the ring's width of 84 is 42, so 52 to the side leaves 10 units of air beside the bubble.
  follow.innerOffset = {52, 0};
  // The drawn parts hang on this child, so they can move together while the root's own position
  // belongs to the follow component.
  GameObject& bubble = Child(root, "Bubble");
  RectTransform::Of(bubble).Place({0.5f, 0.5f}, {0, 0});
  GameObject& ring = Child(bubble, "Ring");
  RectTransform::Of(ring).Place({0.5f, 0.5f}, {84, 84}, {0, 100});
  Picture(ring, "circle", kTeal);
  // Children are drawn in the order they are added, so the well of 70 covers the middle of the
  // ring of 84 and leaves a teal rim 7 wide. The icon has to come after both.
  GameObject& well = Child(bubble, "Well");
  RectTransform::Of(well).Place({0.5f, 0.5f}, {70, 70}, {0, 100});
  Picture(well, "circle", kInk);
  GameObject& icon = Child(bubble, "Icon");
  RectTransform::Of(icon).Place({0.5f, 0.5f}, {50, 50}, {0, 100});
  Picture(icon, "icons/power", Color::White());
  GameObject& arrow = Child(bubble, "Arrow");
  // The arrow's box is centred 50 below the bubble's middle, between the bubble and the followed
  // point.
  RectTransform::Of(arrow).Place({0.5f, 0.5f}, {60, 40}, {0, 50});
  kit::Text(arrow, 30, kTeal).text = "\u25BC";  // a small down-pointing triangle
  auto& bob = root.AddComponent<engine::Animation>();
  bob.AddClip("BonusHintBob");
  // The default clip is found by name, so this text must match the one given to AddClip.
  bob.defaultClip = "BonusHintBob";
  bob.playAutomatically = true;
}};

// The flying power label: the power icon at the flying point, the amount to its right.
const engine::Template kTurboTouchEffect{"TurboTouchEffect", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0});
  auto& effect = root.AddComponent<TurboTouchEffect>();
  effect.normalColor = kPowerText;
  effect.turboColor = kRose;
  effect.ease = engine::Ease::InCubic;

  GameObject& amount = Child(root, "Amount");
  RectTransform& rect = RectTransform::Of(amount);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With the pivot on the left edge the amount grows to the right only. The icon is 46 wide around
  // the centre and ends at 23; the text box starts at 26, so a longer number does not run into it.
  rect.SetPivot({0, 0.5f});
  rect.SetSizeDelta({320, 56});
  rect.SetAnchoredPosition({26, 0});
  Label& label = amount.AddComponent<Label>();
  label.fontSize = 38;
  label.color = kPowerText;
  label.alignment = engine::TextAnchor::MiddleLeft;
  label.wrap = false;
  label.outlineWidth = 3;
  label.outlineColor = kOutline;
  label.raycastTarget = false;
  // The effect keeps pointers to this instance's own children, so each one built from the template
  // drives its own label and icon.
  effect.lbl = &label;

  GameObject& follow = Child(root, "IconAnchor");
  RectTransform::Of(follow).Place({0.5f, 0.5f}, {0, 0});
  effect.piFollowTrans = &follow.transform();
  GameObject& icon = Child(root, "PowerIcon");
  RectTransform::Of(icon).Place({0.5f, 0.5f}, {46, 46});
  Picture(icon, "icons/power", Color::White());
  effect.powerIconGo = &icon;
  effect.powerIconTrans = &icon.transform();
}};

// Puts the template in the pool's UI group unless it is there already.
void Register(MySpawnPool& pool, const engine::Template& tmpl, int count) {
  auto& list = pool.myUIItemPrefab;
  // Entries are compared by the template's address, not by its name. A second call for a listed
  // template changes nothing, its count included: registered with 4 and then with 6, it stays at
  // 4.
  const bool listed =
      std::any_of(list.begin(), list.end(), [&](const MySpawnPool::MyItemInfo& info) { return info.prefab == &tmpl; });
  if (!listed) list.emplace_back(&tmpl, count);
}

// A child that takes its parent's layer, so the scenery's camera draws it with the rest. The layer
// is read at this moment: the parent must have its own before its parts are made.
GameObject& Part(GameObject& parent, const std::string& name) {
  GameObject& object = Child(parent, name);
  object.SetLayer(parent.layer());
  return object;
}

}  // namespace

// Hands out the very object that RegisterBonusEffects lists, so a lookup by address finds the same
// pool entry.
const engine::Template& TurboTouchEffectTemplate() { return kTurboTouchEffect; }

void RegisterBonusEffects(MySpawnPool& pool) {
  Register(pool, kBonusPop, 1);
  Register(pool, kTurboTouchEffect, 4);
}

// The root stands at the cell's foot, and the parts are raised from there by kCellMiddle. The
// parent must already be on the scenery's layer, because the root copies it and passes it on to
// its parts.
AddPowerClickSlot& AddBonusObject(GameObject& parent, Vec3 localPosition) {
  GameObject& root = Part(parent, "BonusCell");
  root.transform().SetLocalPosition(localPosition);

  GameObject& glow = Part(root, "Glow");
  glow.transform().SetLocalPosition({0, kCellMiddle, 0.01f});
  auto& halo = glow.AddComponent<SpriteRenderer>();
  halo.sprite = engine::Sprites::Get("bonus/energy_glow");
  halo.sortingOrder = kGlowOrder;
  glow.SetActive(false);  // lit while awake

  GameObject& cell = Part(root, "Cell");
  auto& body = cell.AddComponent<SpriteRenderer>();
  body.sprite = engine::Sprites::Get("bonus/energy_cell");
  body.sortingOrder = kCellOrder;
  // The cell is built in its sleeping look: tinted here, with the glow switched off above.
  body.color = kAsleepTint;

  GameObject& popAt = Part(root, "PopPoint");
  popAt.transform().SetLocalPosition({0, kCellMiddle, 0});

  // The tap target covers the cell; it is on only while the cell is awake.
  auto& hit = root.AddComponent<engine::CircleCollider2D>();
  hit.isTrigger = true;
  // Around the middle at 0.47 this radius reaches from 0.15 below the foot to 1.09 above it, in
  // the root's local units.
  hit.radius = 0.62f;
  hit.offset = {0, kCellMiddle};

  root.AddComponent<engine::Animation>();
  auto& clips = root.AddComponent<ContentAnimator>();
  // The first name is the one the animator is asked for, the second the clip it stands for; a clip
  // can be replaced here without touching the code that plays it.
  clips.AddClip("Play", "BonusPlay");
  clips.AddClip("Click", "BonusClick");

  auto& bonus = root.AddComponent<AddPowerClickSlot>();
  // The three templates are shared by every bonus cell, while the pop point, collider and animator
  // below belong to this one.
  bonus.effect = &kBonusPop;
  bonus.touchEffect = &kTurboTouchEffect;
  bonus.hint = &kBonusHint;
  bonus.effectPos = &popAt.transform();
  bonus.collider = &hit;
  bonus.cAni = &clips;

  return bonus;
}

}  // namespace scenes
