#pragma once
// The interface bursts of the game's moments, all one look: a glow in the middle and sparks
// flying out round it, with the moment's sound. Pooled ones are played with PlayEffectAt; the
// others are made by a MyInstanciatePrefab on the page or banner they celebrate and go by
// themselves when done.
#include "engine/core/Engine.h"

namespace scenes::fx {

extern const engine::Template kCollectionArrive;  // pooled (UI2): where a flying reward lands
extern const engine::Template kPurchase;          // pooled (UI2): on the button of a purchase
extern const engine::Template kLevelUp;           // the level-up reward popup opening
extern const engine::Template kBoosterStart;      // the banner of a booster that starts

}  // namespace scenes::fx
