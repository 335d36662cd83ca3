// Data objects are JSON text in the profile: any text either reads as the data class or is refused
// with DataObjectError, and what reads is written as text that reads back to the same object. The
// classes are the ones the game keeps in the profile, and one with every kind of member.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "board/ChipManager.h"
#include "board/SlotData.h"
#include "boosters/PermanentBooster.h"
#include "core/DataObject.h"
#include "rewards/MissionManager.h"

namespace {

using namespace chipmerge;

enum class Kind : int8_t { A = 1, B = 2 };

// Every kind of member a data class may have, so the reader's every branch sees the input.
struct EveryKind {
  bool flag = false;
  int8_t tiny = 0;
  uint16_t small = 0;
  int number = 0;
  unsigned count = 0;
  long long ticks = 0;
  uint64_t big = 0;
  Kind kind = Kind::A;
  float rate = 0;
  double exact = 0;
  std::string text;
  std::optional<int> maybe;
  std::vector<float> rates;
  std::vector<std::vector<long long>> table;
  std::optional<SlotData> slot;
  static constexpr auto Fields() {
    return std::make_tuple(DataField("flag", &EveryKind::flag), DataField("tiny", &EveryKind::tiny),
                           DataField("small", &EveryKind::small), DataField("number", &EveryKind::number),
                           DataField("count", &EveryKind::count), DataField("ticks", &EveryKind::ticks),
                           DataField("big", &EveryKind::big), DataField("kind", &EveryKind::kind),
                           DataField("rate", &EveryKind::rate), DataField("exact", &EveryKind::exact),
                           DataField("text", &EveryKind::text), DataField("maybe", &EveryKind::maybe),
                           DataField("rates", &EveryKind::rates), DataField("table", &EveryKind::table),
                           DataField("slot", &EveryKind::slot));
  }
};

template <class T>
void ReadAndWriteBack(std::string_view text) {
  std::optional<T> read;
  try {
    read = FromDataJson<T>(text);
  } catch (const DataObjectError&) {
    return;
  }
  if (!read) return;
  const std::string written = ToDataJson(*read);
  std::optional<T> back;
  try {
    back = FromDataJson<T>(written);
  } catch (const DataObjectError& e) {
    fuzz::Broken(std::string("a written data object does not read: ") + e.what(), written);
  }
  if (!back || ToDataJson(*back) != written) fuzz::Broken("a written data object reads back different", written);
}

}  // namespace

// The first byte picks the class ('0' to '5' in the seeds), the rest is the JSON text: one parse
// per input keeps the run fast.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text = fuzz::AsText(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: ReadAndWriteBack<ChipManager::SaveData>(text); break;
    case 1: ReadAndWriteBack<std::vector<int>>(text); break;
    case 2: ReadAndWriteBack<SlotData>(text); break;
    case 3: ReadAndWriteBack<BoostData>(text); break;
    case 4: ReadAndWriteBack<std::vector<MissionData>>(text); break;
    default: ReadAndWriteBack<EveryKind>(text); break;
  }
  return 0;
}
