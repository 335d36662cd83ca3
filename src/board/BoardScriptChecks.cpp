// The board's script checks: what a slot holds and how many chips and free slots there are.
#include "board/BoardScriptParts.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Slot.h"
#include "engine/script/ScriptCompare.h"

namespace chipmerge {

namespace {

using engine::ScriptArgs;
using engine::ScriptError;

// The range is tested on the wide number, before the cast to int: 0 and 2147483648 both throw. The
// alternatives text only extends the error message, for callers that also accept words.
int ReadChipLevel(const std::string& text, const std::string& alternatives = "") {
  std::optional<long long> n = engine::ParseWholeNumber(text);
  if (!n || *n < 1 || *n > INT32_MAX)
    throw ScriptError("'" + text + "' is not a chip level (a whole number from 1)" + alternatives);
  return static_cast<int>(*n);
}

// The predicate is a plain function pointer, so the lambdas passed in cannot capture anything; a
// level they need goes through the second parameter. Predicates that ignore it leave the default
// 0.
long long CountSlots(bool (*holds)(const Slot&, int), int level = 0) {
  long long count = 0;
  for (Slot* slot : SlotsByIdentity()) count += holds(*slot, level);
  return count;
}

}  // namespace

// Each handler reads its arguments first and returns a step that looks at the board only when it
// runs. The handler that needs the facts holds its own shared pointer, so they outlive this call.
void RegisterBoardChecks(engine::ScriptVerbs& verbs, std::shared_ptr<const BoardFacts> facts) {
  verbs.RegisterCheck("slot", [facts](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "N LEVEL, N empty or N packed");
    const int index = ReadSlotIndex(a[0], *facts);
    const std::string what = a[1];
    // For the two words the level is a 0 that is never compared.
    const int level = what == "empty" || what == "packed" ? 0 : ReadChipLevel(what, ", empty or packed");
    return engine::script_steps::Check([index, what, level] {
      const Slot& slot = SlotOnBoard(index);
      // A level check does not ask whether the chip is packed: a slot with a packed level-3 chip
      // satisfies both "packed" and "3".
      const bool holds = what == "empty" ? !slot.chip
                         : what == "packed" ? HoldsPacked(slot)
                                            : slot.chip && slot.chip->level() == level;
      // An empty string means the check holds; other text is the failure message, giving what the
      // slot has and what was expected.
      if (holds) return std::string();
      const std::string expected = what == "empty"    ? "expected it empty"
                                   : what == "packed" ? "expected a packed chip"
                                                      : "expected a level-" + what + " chip";
      return "slot " + std::to_string(index) + " " + Describe(slot) + ", " + expected;
    });
  });

  verbs.RegisterCheck("packed", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "OP COUNT");
    // The 0 is the position of OP among the arguments. The chips check passes 1, because LEVEL
    // comes before it there.
    return engine::CountCheck(
        a, 0, [] { return CountSlots([](const Slot& slot, int) { return HoldsPacked(slot); }); },
        [](long long n) { return std::to_string(n) + " packed chips are on the board"; });
  });

  // Free slots as the drops count them: open, ready and holding no chip.
  verbs.RegisterCheck("free", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "OP COUNT");
    return engine::CountCheck(
        a, 0,
        [] {
          // Throwing keeps a missing board apart from a full one, which would count 0 free slots.
          if (!ChipManager::main) throw ScriptError("there is no board to count free slots on");
          return static_cast<long long>(ChipManager::main->FreeSlots().size());
        },
        [](long long n) { return std::to_string(n) + " slots are free"; });
  });

  verbs.RegisterCheck("chips", [](const ScriptArgs& a) {
    a.ExpectCount(3, 3, "LEVEL OP COUNT");
    const int level = ReadChipLevel(a[0]);
    return engine::CountCheck(
        a, 1,
        [level] {
          return CountSlots([](const Slot& slot, int l) { return slot.chip && slot.chip->level() == l; }, level);
        },
        [level](long long n) {
          return std::to_string(n) + " chips of level " + std::to_string(level) + " are on the board";
        });
  });
}

}  // namespace chipmerge
