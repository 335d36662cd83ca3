#pragma once
// The built-in verbs and checks the script registry starts with, by kind (Script.cpp holds the rest).
#include <string>

#include "engine/core/Object.h"
#include "engine/script/Script.h"

namespace engine {

// tap, drag, press, move and release, aimed at X Y, ui:NAME or a registered target.
void RegisterPointerVerbs(ScriptVerbs& verbs);
// text, active, inactive, differ, same and pref.
void RegisterBuiltInChecks(ScriptVerbs& verbs);

// The active object of that name or path; throws ScriptError when there is none.
GameObject& FindActiveObject(const std::string& name);

}  // namespace engine
