#pragma once
// What scripts do and check with the boosters:
//
//   place 5 4                    puts a level-4 chip (unboxed) into the empty slot 5
//   grant PowerBooster_1_Hour    the item's booster time, as a purchase or a prize grants it
//   expect income = 150%         the income per second in percent of the chips' own power (to the
//                                nearest whole percent; a board earning nothing fails)
//   expect booster money running the advertisement money booster runs; also speed and timed (the
//   expect booster speed idle    temporary money booster), running or idle
//   expect booster power level = 1   a permanent booster's level (power or offline) OP N
#include "engine/script/Script.h"

namespace chipmerge {

void RegisterBoosterScriptVerbs(engine::ScriptVerbs& verbs = engine::ScriptVerbs::Default());

}  // namespace chipmerge
