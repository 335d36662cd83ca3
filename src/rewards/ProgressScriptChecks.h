#pragma once
// What scripts say about missions and achievements:
//
//   expect mission 1 stage 0 count 3        the mission of chip level 1: its stage and its count
//   expect achievement totalPlayTime 0 complete   a group's tier: open, complete (not collected) or collected
#include "engine/script/Script.h"

namespace chipmerge {

void RegisterProgressScriptChecks(engine::ScriptVerbs& verbs);

}  // namespace chipmerge
