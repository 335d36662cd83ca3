// prefs.json as the disk hands it back: any text either reads as preferences or is refused, and
// what reads is written back as a file that reads the same.
#include "FuzzSupport.h"
#include "engine/platform/PreferencesFile.h"

using namespace engine::preferences_file;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(chipmerge::fuzz::AsText(data, size));
  Printable(text);
  Utf8Repaired(text);

  Values values;
  if (!Parse(text, values).empty()) return 0;
  for (const auto& [key, value] : values) {
    if (const float* f = std::get_if<float>(&value)) FloatJson(*f);
  }
  const std::string written = Serialize(values);
  Values back;
  if (std::string why = Parse(written, back); !why.empty()) chipmerge::fuzz::Broken("a written file does not read: " + why, written);
  if (Serialize(back) != written) chipmerge::fuzz::Broken("a written file reads back different", written);
  return 0;
}
