#pragma once
// What the board's script targets and checks share (BoardScriptVerbs.h says what scripts may write).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "engine/script/Script.h"

namespace chipmerge {

class CurrentUser;
class Slot;

// What the scripts know about the board before it exists.
struct BoardFacts {
  std::vector<int> slotIndexes;  // empty: any identity, checked when the step runs
  std::function<BigInteger()> offlineOffer;  // the pending offline-earnings offer; none: 0
};

// A slot identity the layout builds; throws ScriptError naming the known ones otherwise.
int ReadSlotIndex(const std::string& text, const BoardFacts& facts);
// The active slot of that identity; throws ScriptError when it is not on the board.
Slot& SlotOnBoard(int index);
// The active slots, lowest identity first.
std::vector<Slot*> SlotsByIdentity();
bool HoldsPacked(const Slot& slot);
// "is empty", "holds a packed level-3 chip".
std::string Describe(const Slot& slot);
// The loaded profile; throws ScriptError when there is none.
CurrentUser& Profile();
std::string Quoted(const std::string& text);

void RegisterBoardTargets(engine::ScriptVerbs& verbs, std::shared_ptr<const BoardFacts> facts);
// slot, packed, free and chips.
void RegisterBoardChecks(engine::ScriptVerbs& verbs, std::shared_ptr<const BoardFacts> facts);
// page, mark power, power, shown-power, item and profile.
void RegisterGameStateChecks(engine::ScriptVerbs& verbs, std::shared_ptr<const BoardFacts> facts);

}  // namespace chipmerge
