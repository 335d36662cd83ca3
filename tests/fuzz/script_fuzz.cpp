// Script files in the script language with the engine's verbs and checks: any text either parses
// into steps or is refused with "script line N: ..." before anything runs. (The game's own verbs
// parse their arguments through the same ScriptArgs, and are run by the e2e scripts.)
#include "FuzzSupport.h"
#include "engine/script/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  chipmerge::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ScriptParse parsed = engine::ParseScript(chipmerge::fuzz::AsText(data, size), "fuzz input");
  if (!parsed.ok() && parsed.error().rfind("script", 0) != 0)
    chipmerge::fuzz::Broken("a refused script does not say where", parsed.error());
  return 0;
}
