// prefs.json as the disk hands it back: any text either reads as preferences (entries that do not
// read set aside on their own) or is refused, and what reads is written back as a file that reads
// the same, every entry of it.
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/PreferencesFile.h"

using namespace engine::preferences_file;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(chipmerge::fuzz::AsText(data, size));
  Printable(text);
  Utf8Repaired(text);

  Values values;
  std::vector<SetAsideEntry> setAside;
  if (!Parse(text, values, setAside).empty()) return 0;
  for (const auto& [key, value] : values) {
    if (const float* f = std::get_if<float>(&value)) FloatJson(*f);
    if (values.count(key) != 1) chipmerge::fuzz::Broken("a key was read twice", key);
  }
  for (const SetAsideEntry& entry : setAside)
    if (values.count(entry.key)) chipmerge::fuzz::Broken("a set-aside entry was also read", entry.key);
  const std::string written = Serialize(values);
  Values back;
  std::vector<SetAsideEntry> none;
  if (std::string why = Parse(written, back, none); !why.empty())
    chipmerge::fuzz::Broken("a written file does not read: " + why, written);
  if (!none.empty()) chipmerge::fuzz::Broken("a written file has entries that do not read", written);
  if (Serialize(back) != written) chipmerge::fuzz::Broken("a written file reads back different", written);
  return 0;
}
