#pragma once
// The scenery's bonus object: an energy cell that sleeps until the scenery wakes it
// (AddPowerClickSlot::IStartPlay); awake it glows and wobbles for four seconds, and a tap then pops
// it and sends a flying power label worth three taps' income to the balance.
//
//   scenes::RegisterBonusEffects(pool);                    // while the scene is built
//   scenes::AddBonusObject(sceneryRoot, {2.4f, -5.65f, 0});  // in a scenery; the cell's foot stands there
//
// The flying power label (TurboTouchEffectTemplate) is the same one taps on the turbo send.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace chipmerge {
class AddPowerClickSlot;
class MySpawnPool;
}

namespace scenes {

// The bonus cell under `parent` at `localPosition`, on the parent's layer.
chipmerge::AddPowerClickSlot& AddBonusObject(engine::GameObject& parent, engine::Vec3 localPosition);

// Lists the cell's pop and the flying power label in the pool's UI group (once), so their instances
// are made in advance. Call it before the pool wakes.
void RegisterBonusEffects(chipmerge::MySpawnPool& pool);

// The flying power label: a pooled chipmerge::TurboTouchEffect of the interface (UI group).
const engine::Template& TurboTouchEffectTemplate();

}  // namespace scenes
