#pragma once
// Script checks of the platform services:
//
//   expect notification DailyReward pending     (or delivered, or none)
//   expect analytics sent Show Page             (or unsent: no such event in this run)
#include "engine/script/Script.h"

namespace chipmerge {

void RegisterServiceScriptChecks(engine::ScriptVerbs& verbs);

}  // namespace chipmerge
