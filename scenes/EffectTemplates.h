#pragma once
// The interface bursts of the game: a glow in the middle and sparks flying out round it, all
// built by Burst from a Look that states what differs. The moments below share one look, with the
// moment's sound. Pooled ones are played with PlayEffectAt; the others are made by a
// MyInstanciatePrefab on the page or banner they celebrate and go by themselves when done.
//
//   const engine::Template kTrashBurst{"TrashBurst", [](GameObject& root) {
//     fx::Burst(root, {.sparks = 7, .sparkSize = 34, .sparkSprite = "star", .colors = {kGold, kRose}});
//   }};
#include <vector>

#include "effects/BurstEffect.h"
#include "engine/core/Engine.h"

namespace scenes::fx {

struct Look {
  // The sparks, round the middle; every second one may be smaller and stop nearer.
  int sparks = 8;
  float sparkSize = 40;
  float oddSparkSize = -1;  // below 0: as big as the others
  const char* sparkSprite = "bonus2/spark";
  std::vector<engine::Color> colors{engine::Color::White()};  // the sparks take them in turn
  float distance = 110;
  float oddDistance = -1;  // below 0: as far as the others
  float startAngle = 0;    // radians of the first spark's way out
  float turn = 90;         // degrees they turn while they fly
  chipmerge::BurstEffect::Scaling pieces{};
  float duration = 0.7f;

  // The glow in the middle; none when its size is 0.
  float glowSize = 0;
  const char* glowSprite = "bonus2/glow";
  engine::Color glowColor = engine::Color::White();
  chipmerge::BurstEffect::Scaling glowScaling{};
  float glowShare = 1;    // of the duration the glow grows over
  bool fadeGlow = false;  // the glow's picture fades out as it grows

  bool fade = false;            // the whole burst fades out over its second half
  const char* sound = nullptr;  // played as it starts
};

// Builds the burst on a template's root.
void Burst(engine::GameObject& root, const Look& look);

extern const engine::Template kCollectionArrive;  // pooled (UI2): where a flying reward lands
extern const engine::Template kPurchase;          // pooled (UI2): on the button of a purchase
extern const engine::Template kLevelUp;           // the level-up reward popup opening
extern const engine::Template kBoosterStart;      // the banner of a booster that starts

}  // namespace scenes::fx
