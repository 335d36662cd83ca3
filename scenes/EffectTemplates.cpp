#include "scenes/EffectTemplates.h"

#include <string>
#include <vector>

#include "effects/BurstEffect.h"
#include "engine/render/Canvas.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "scenes/BoardParts.h"
#include "scenes/PageKit.h"
#include "scenes/Palette.h"

namespace scenes::fx {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::layout::Child;

struct Look {
  float glowSize;
  int sparks;
  float sparkSize;
  std::vector<Color> colors;  // the sparks take them in turn
  const char* sound;
  float duration;
  float distance;
  const char* sparkSprite = "bonus2/spark";
};

void Burst(GameObject& root, const Look& look) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0});
  root.AddComponent<engine::CanvasGroup>();
  GameObject& glow = Child(root, "Glow");
  RectTransform::Of(glow).Place({0.5f, 0.5f}, {look.glowSize, look.glowSize});
  kit::Picture(glow, "bonus2/glow", Color::White());
  for (int i = 0; i < look.sparks; ++i) {
    GameObject& spark = Child(root, "Spark" + std::to_string(i));
    // Every second spark is smaller, so the ring does not look stamped.
    const float size = look.sparkSize * (i % 2 ? 0.7f : 1.f);
    RectTransform::Of(spark).Place({0.5f, 0.5f}, {size, size});
    kit::Picture(spark, look.sparkSprite, look.colors[static_cast<size_t>(i) % look.colors.size()]);
  }
  boardkit::Sounds(root, {{"Burst", look.sound}});
  auto& burst = root.AddComponent<chipmerge::BurstEffect>();
  burst.duration = look.duration;
  burst.distance = look.distance;
  burst.oddDistance = look.distance * 0.72f;
  burst.glow = true;
  burst.glowScaling = {0.4f, 1.15f, engine::Ease::OutQuad};
  burst.pieces = {0.9f, 0.25f, engine::Ease::InQuad};
}

}  // namespace

const engine::Template kCollectionArrive{"CollectionArrive", [](GameObject& root) {
  Burst(root, {120, 6, 30, {Color::White()}, "getitem", 0.45f, 64});
}};

const engine::Template kPurchase{"PurchaseBurst", [](GameObject& root) {
  Burst(root, {200, 10, 40, {Color::White(), palette::kGold}, "Buy", 0.6f, 130});
}};

const engine::Template kLevelUp{"LevelUpBurst", [](GameObject& root) {
  Burst(root, {260, 16, 54, {palette::kGold, palette::kRose, palette::kTeal, palette::kBlue}, "levelup", 1.1f, 240});
}};

const engine::Template kBoosterStart{"BoosterStartBurst", [](GameObject& root) {
  Burst(root, {220, 12, 40, {palette::kGold, Color::White()}, "reward", 0.8f, 180});
}};

}  // namespace scenes::fx
