/*
 * Builds bursts as picture objects under a root, plus a BurstEffect that holds the numbers for
 * their movement. Burst turns a Look into those objects; Moment fills a Look from a few sizes and
 * keeps the remaining measures in fixed proportion to them. The templates at the end each wrap one
 * Moment call, run on the root they are given.
 */
#include "scenes/EffectTemplates.h"

#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "scenes/BoardParts.h"
#include "scenes/PageKit.h"
#include "scenes/Palette.h"

namespace scenes::fx {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::layout::Child;

void Burst(GameObject& root, const Look& look) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0});
  // BurstEffect is handed no fade setting below, so this group is the one trace of look.fade; its
  // alpha covers glow and sparks together.
  if (look.fade) root.AddComponent<engine::CanvasGroup>();
  if (look.glowSize > 0) {
    GameObject& glow = Child(root, "Glow");
    RectTransform::Of(glow).Place({0.5f, 0.5f}, {look.glowSize, look.glowSize});
    kit::Picture(glow, look.glowSprite, look.glowColor);
  }
  for (int i = 0; i < look.sparks; ++i) {
    GameObject& spark = Child(root, "Spark" + std::to_string(i));
    // A negative oddSparkSize falls back to sparkSize, while 0 counts as a size. With 30 and 21,
    // sparks 0, 2 and 4 measure 30 and sparks 1, 3 and 5 measure 21.
    const float size = i % 2 && look.oddSparkSize >= 0 ? look.oddSparkSize : look.sparkSize;
    RectTransform::Of(spark).Place({0.5f, 0.5f}, {size, size});
    // The list's size is the divisor, so a Look with sparks needs at least one colour.
    kit::Picture(spark, look.sparkSprite, look.colors[static_cast<size_t>(i) % look.colors.size()]);
  }
  if (look.sound) boardkit::Sounds(root, {{"Burst", look.sound}});
  auto& burst = root.AddComponent<chipmerge::BurstEffect>();
  burst.duration = look.duration;
  burst.distance = look.distance;
  burst.oddDistance = look.oddDistance;
  burst.startAngle = look.startAngle;
  burst.turn = look.turn;
  burst.pieces = look.pieces;
  burst.glow = look.glowSize > 0;
  burst.glowScaling = look.glowScaling;
  burst.glowShare = look.glowShare;
  burst.fadeGlow = look.fadeGlow;
}

namespace {

// The moments' one look: a swelling glow, sparks (every second one smaller and nearer) shrinking
// as they fly, the whole fading.
void Moment(GameObject& root, float glowSize, int sparks, float sparkSize, std::vector<Color> colors, const char* sound,
            float duration, float distance) {
  Burst(root, {.sparks = sparks,
               .sparkSize = sparkSize,
               .oddSparkSize = sparkSize * 0.7f,
               .colors = std::move(colors),
               .distance = distance,
               .oddDistance = distance * 0.72f,
               .pieces = {0.9f, 0.25f, engine::Ease::InQuad},
               .duration = duration,
               .glowSize = glowSize,
               .glowScaling = {0.4f, 1.15f, engine::Ease::OutQuad},
               .fade = true,
               .sound = sound});
}

}  // namespace

const engine::Template kCollectionArrive{"CollectionArrive", [](GameObject& root) {
  Moment(root, 120, 6, 30, {Color::White()}, "getitem", 0.45f, 64);
}};

const engine::Template kPurchase{"PurchaseBurst", [](GameObject& root) {
  // Two colours over ten sparks: the even, larger ones (40) are white, the odd ones (28) gold.
  Moment(root, 200, 10, 40, {Color::White(), palette::kGold}, "Buy", 0.6f, 130);
}};

const engine::Template kLevelUp{"LevelUpBurst", [](GameObject& root) {
  // Odd sparks measure 54 * 0.7 = 37.8 and get a distance of 240 * 0.72 = 172.8.
  Moment(root, 260, 16, 54, {palette::kGold, palette::kRose, palette::kTeal, palette::kBlue}, "levelup", 1.1f, 240);
}};

const engine::Template kBoosterStart{"BoosterStartBurst", [](GameObject& root) {
  Moment(root, 220, 12, 40, {palette::kGold, Color::White()}, "reward", 0.8f, 180);
}};

}  // namespace scenes::fx
