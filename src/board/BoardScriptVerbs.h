#pragma once
// What scripts say about the board and the game state: named targets for the pointer verbs and
// checks that end the run with a clear message when they fail.
//
//   tap slot:5                   the middle of the slot with identity 5, through the real input
//   tap slot:packed              the first slot (lowest identity) holding a packed chip
//   drag slot:5 slot:6 0.4       from one slot to another over 0.4 s (0.3 s by default)
//   tap lock:25                  the lock (bought with diamonds) with identifier 25, while it is locked
//   drag slot:5 trash            onto the trash slot; any end may also be X Y or ui:NAME
//   press slot:5                 (press, move and release take these targets too)
//   until 20 packed >= 1         any of the checks below, repeated until it holds
//
//   expect page Field
//   close-until 20 Review        closes with the back key every other page over the board until the
//                                page Review shows (fails after 20 s)
//   expect power >= 20000        OP is one of = != < <= > >=
//   mark power                   remembers the balance; "marked" stands for it in power checks
//   expect power > marked        (e.g. until 5 power > marked: the next payout arrived)
//   expect power = marked+offline*2   the marked balance plus twice the offline-earnings offer
//   expect shown-power < marked  the balance as the top bar's label shows it while counting up
//   expect item Diamond = 1000   an ItemID name (letter case does not matter)
//   expect slot 5 1              the chip's level, or: empty, packed
//   expect packed = 1            the number of packed chips on the board
//   expect free = 6              the number of free slots (open, ready, holding no chip)
//   expect chips 3 >= 2          the number of chips of level 3 on the board, packed or not
//   expect profile KEY = TEXT    a text store entry; a missing entry reads as ""
//   expect profile KEY has JSON  the entry is a JSON object holding these fields
//
// A script cannot hold a double quote inside a word, so JSON is written with single quotes:
// expect profile Slot_5 = {'isChip':true,'level':1} (compared as JSON, whatever the spacing).
//
// Everything that can be known from the line alone (unknown items, bad comparisons, malformed
// targets, and slots the layout does not have when it names them) is an error before any input.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/ItemID.h"
#include "engine/core/Object.h"
#include "engine/script/Script.h"

namespace chipmerge {

// The item kind of an ItemID name ("Diamond", "minigamepig"), letter case ignored.
std::optional<ItemID> ItemIDFromName(std::string_view name);
// Every ItemID name, as the enum spells it, in the enum's order.
std::vector<std::string> ItemIDNames();

// Where a tap lands on a board object (slot, lock, trash, scenery object) as the board's input
// finds it: the middle of its collider through the camera the input converts touches with, as an
// engine screen point. Throws ScriptError when there is no such camera or the point is off the screen.
engine::Vec2 BoardScreenPoint(engine::Component& target, const std::string& what);

// Adds the board targets and the checks above. `slotIndexes` are the identities the board layout
// builds; when given, a script naming another slot is refused at parse time. `offlineOffer`
// answers the pending offline-earnings offer for "marked+offline" (the offer is the rewards',
// which sit above the board).
void RegisterBoardScriptVerbs(engine::ScriptVerbs& verbs = engine::ScriptVerbs::Default(),
                              std::vector<int> slotIndexes = {}, std::function<BigInteger()> offlineOffer = {});

}  // namespace chipmerge
