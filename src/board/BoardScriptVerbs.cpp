/*
 * Supplies the helpers behind the board's script targets and checks, and registers both with the
 * script verbs. Registration puts the layout's slot list and the offline-offer callback into one
 * BoardFacts and hands it to three registrars. A slot number passes two separate gates:
 * ReadSlotIndex tests it against the layout's list, while SlotOnBoard looks for a live, active
 * slot in Slot::all. Failures are thrown as ScriptError, whose text is meant for the script's
 * author.
 */
#include "board/BoardScriptVerbs.h"

#include <algorithm>
#include <cctype>

#include "board/BoardScriptParts.h"
#include "board/Chip.h"
#include "board/Slot.h"
#include "core/CurrentUser.h"
#include "engine/script/ScriptCompare.h"

namespace chipmerge {

namespace {

using engine::ScriptError;

struct ItemName {
  const char* name;
  ItemID id;
};
constexpr ItemName kItemNames[] = {
    {"coin", ItemID::coin},
    {"Diamond", ItemID::Diamond},
    {"noads", ItemID::noads},
    {"Spin", ItemID::Spin},
    {"Power", ItemID::Power},
    {"Chip", ItemID::Chip},
    {"randomChipBox", ItemID::randomChipBox},
    {"PowerBooster_5_Min", ItemID::PowerBooster_5_Min},
    {"PowerBooster_1_Hour", ItemID::PowerBooster_1_Hour},
    {"PowerBooster_12_Hour", ItemID::PowerBooster_12_Hour},
    {"MinigamePig", ItemID::MinigamePig},
};

// The size test comes first because this form of std::equal would read past the end of a shorter
// b. The casts are needed since std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Sorts a copy, so the message reads in ascending order: {6, 2, 5} gives "2, 5, 6".
std::string IdentityList(const std::vector<int>& indexes) {
  std::vector<int> sorted = indexes;
  std::sort(sorted.begin(), sorted.end());
  std::string out;
  for (int i : sorted) out += (out.empty() ? "" : ", ") + std::to_string(i);
  return out;
}

bool OnBoard(const Slot& slot) { return slot.gameObject().activeInHierarchy() && !slot.gameObject().IsDestroyed(); }

}  // namespace

int ReadSlotIndex(const std::string& text, const BoardFacts& facts) {
  std::optional<long long> n = engine::ParseWholeNumber(text);
  // The range is tested before the narrowing cast; otherwise 4294967301 could turn into slot 5.
  if (!n || *n < INT32_MIN || *n > INT32_MAX) throw ScriptError("'" + text + "' is not a slot identity");
  const int index = static_cast<int>(*n);
  const std::vector<int>& known = facts.slotIndexes;
  // An empty list means that no layout was given, so any int is accepted here.
  if (!known.empty() && std::find(known.begin(), known.end(), index) == known.end())
    throw ScriptError("the board has no slot " + text + " (its slots are " + IdentityList(known) + ")");
  return index;
}

Slot& SlotOnBoard(int index) {
  for (Slot* slot : Slot::all)
    if (slot->slotIndex == index && OnBoard(*slot)) return *slot;
  throw ScriptError("slot " + std::to_string(index) + " is not on the board (not built, or still locked)");
}

std::vector<Slot*> SlotsByIdentity() {
  std::vector<Slot*> slots;
  for (Slot* slot : Slot::all)
    if (OnBoard(*slot)) slots.push_back(slot);
  // Sorting makes the result independent of the order in Slot::all, so the first match a caller
  // finds has the lowest identity.
  std::sort(slots.begin(), slots.end(), [](Slot* a, Slot* b) { return a->slotIndex < b->slotIndex; });
  return slots;
}

bool HoldsPacked(const Slot& slot) { return slot.chip && slot.chip->isPacking(); }

std::string Describe(const Slot& slot) {
  if (!slot.chip) return "is empty";
  return std::string("holds a ") + (slot.chip->isPacking() ? "packed " : "") + "level-" +
         std::to_string(slot.chip->level()) + " chip";
}

CurrentUser& Profile() {
  CurrentUser* user = CurrentUser::main.get();
  if (!user) throw ScriptError("there is no profile loaded");
  return *user;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::optional<ItemID> ItemIDFromName(std::string_view name) {
  for (const ItemName& item : kItemNames)
    if (SameLetters(item.name, name)) return item.id;
  return std::nullopt;
}

std::vector<std::string> ItemIDNames() {
  std::vector<std::string> names;
  for (const ItemName& item : kItemNames) names.emplace_back(item.name);
  return names;
}

void RegisterBoardScriptVerbs(engine::ScriptVerbs& verbs, std::vector<int> slotIndexes,
                              std::function<BigInteger()> offlineOffer) {
  // Shared ownership lets the registrars keep the facts after this function returns.
  auto facts = std::make_shared<BoardFacts>();
  facts->slotIndexes = std::move(slotIndexes);
  facts->offlineOffer = std::move(offlineOffer);
  RegisterBoardTargets(verbs, facts);
  RegisterBoardChecks(verbs, facts);
  RegisterGameStateChecks(verbs, facts);
}

}  // namespace chipmerge
