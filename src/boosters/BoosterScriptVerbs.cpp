/*
 * Turns script words about boosters into engine steps. Each builder checks its arguments at once
 * and throws a ScriptError for a word it cannot use; the step it returns looks up the board or
 * booster only when it runs, so building a step needs none of them in the scene. The place and
 * grant steps change the game, while the booster and income checks compare its state with what the
 * script asks for. RegisterBoosterScriptVerbs ties them all to their words.
 */
#include "boosters/BoosterScriptVerbs.h"

#include <string>

#include "board/BoardScriptParts.h"
#include "board/BoardScriptVerbs.h"
#include "board/ChipManager.h"
#include "board/Slot.h"
#include "boosters/AdsBooster.h"
#include "boosters/PermanentBooster.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "engine/script/ScriptCompare.h"

namespace chipmerge {

namespace {

using engine::ScriptArgs;
using engine::ScriptError;

// Whether the named running booster runs; throws when the scene has none.
bool Runs(const std::string& name) {
  if (name == "timed") {
    if (!TemporaryMoneyBooster::main) throw ScriptError("there is no temporary money booster in the scene");
    return TemporaryMoneyBooster::main->isBoosterState();
  }
  // BoosterCheck lets only money, speed and timed through to here, so a name that is neither timed
  // nor money is speed.
  if (!AdsBooster::main) throw ScriptError("there are no advertisement boosters in the scene");
  return name == "money" ? AdsBooster::main->isMoneyBooster() : AdsBooster::main->isSpeedBooster();
}

// The first word picks the form: power and offline compare a level and need four arguments, the
// others need two. ExpectCount admits 2 to 4, so each form checks its exact count again.
std::unique_ptr<engine::ScriptStep> BoosterCheck(const ScriptArgs& a) {
  a.ExpectCount(2, 4, "money|speed|timed running|idle, or power|offline level OP N");
  const std::string name = a[0];
  if (name == "power" || name == "offline") {
    if (a.size() != 4 || a[1] != "level") throw ScriptError("expect booster " + name + " takes level OP N");
    const BoostType type = name == "power" ? BoostType::PermanantPowerBoost : BoostType::PermanantOfflineEarnings;
    const engine::CompareOp op = engine::ReadCompareOp(a, 2);
    const std::optional<long long> want = engine::ParseWholeNumber(a[3]);
    if (!want) throw ScriptError("'" + a[3] + "' is not a level");
    // Only the type, the operator and the wanted number are fixed now; the level is read when the
    // check runs and so reflects the booster at that moment.
    return engine::CompareCheck<long long>(
        op,
        [type]() -> long long {
          if (!PermanentBooster::main) throw ScriptError("there are no permanent boosters in the scene");
          return PermanentBooster::main->LevelIndex(type);
        },
        [want] { return *want; }, [name](const long long& n) { return "the " + name + " booster is at level " + std::to_string(n); },
        [](const long long& n) { return std::to_string(n); });
  }
  if (name != "money" && name != "speed" && name != "timed")
    throw ScriptError("'" + name + "' is not a booster (money, speed, timed, power or offline)");
  if (a.size() != 2 || (a[1] != "running" && a[1] != "idle"))
    throw ScriptError("expect booster " + name + " takes running or idle");
  const bool wantRunning = a[1] == "running";
  // An empty string means the check holds; other text is the failure message.
  return engine::script_steps::Check([name, wantRunning] {
    const bool runs = Runs(name);
    if (runs == wantRunning) return std::string();
    return "the " + name + " booster is " + (runs ? "running" : "idle") + ", expected " + (wantRunning ? "running" : "idle");
  });
}

// The percent sign is required and then cut off, so "150%" is compared as 150 and a bare "150" is
// refused.
std::unique_ptr<engine::ScriptStep> IncomeCheck(const ScriptArgs& a) {
  a.ExpectCount(2, 2, "OP PERCENT%");
  const engine::CompareOp op = engine::ReadCompareOp(a, 0);
  std::string text = a[1];
  if (text.empty() || text.back() != '%') throw ScriptError("expect income takes a percentage, e.g. 150%");
  text.pop_back();
  const std::optional<long long> want = engine::ParseWholeNumber(text);
  if (!want) throw ScriptError("'" + a[1] + "' is not a whole percentage");
  return engine::CompareCheck<long long>(
      op,
      [want = *want]() -> long long {
        const ChipManager* board = ChipManager::main;
        if (!board) throw ScriptError("there is no board");
        // This also keeps the division by totalPower below from dividing by zero.
        if (board->totalPower <= BigInteger(0)) throw ScriptError("the board earns nothing to compare the income with");
        // The income is truncated to whole power, so on a small board 150% of 27/s pays 40/s, which
        // is 148%: the percentage asked for holds when it gives the very income paid.
        if (board->totalPower * want / 100 == board->timeWarpPowerPerSec) return want;
        // Adding half the divisor before dividing rounds to the nearest percent: 27 power paying
        // 40 gives (8000 + 27) / 54 = 148, and 8 paying 9 gives (1800 + 8) / 16 = 113 for an exact
        // 112.5.
        return std::stoll(((board->timeWarpPowerPerSec * 200 + board->totalPower) / (board->totalPower * 2)).ToString());
      },
      [want] { return *want; }, [](const long long& n) { return "the income is " + std::to_string(n) + "%"; },
      [](const long long& n) { return std::to_string(n) + "%"; });
}

}  // namespace

void RegisterBoosterScriptVerbs(engine::ScriptVerbs& verbs) {
  verbs.Register("place", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "SLOT LEVEL");
    const int index = ReadSlotIndex(a[0], BoardFacts{});
    const std::optional<long long> level = engine::ParseWholeNumber(a[1]);
    // The range is checked on the wide number, so the cast to int below cannot lose anything.
    if (!level || *level < 1 || *level > 1000) throw ScriptError("'" + a[1] + "' is not a chip level");
    return engine::script_steps::Once([index, level = static_cast<int>(*level)](engine::ScriptContext&) {
      Slot& slot = SlotOnBoard(index);
      // An occupied slot fails the step; its chip is not replaced.
      if (slot.chip) throw ScriptError("place: slot " + std::to_string(index) + " " + Describe(slot));
      slot.SpawnChip(level, false, false, false);
      // The income check measures against totalPower, so the total is refreshed as soon as the new
      // chip stands.
      if (ChipManager::main) ChipManager::main->RefreshTotalPower();
    });
  });
  verbs.Register("grant", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "ITEM (PowerBooster_5_Min, PowerBooster_1_Hour or PowerBooster_12_Hour)");
    const std::optional<ItemID> item = ItemIDFromName(a[0]);
    // An unknown name and an item without booster time both end up refused by the test below, with
    // one message, while the step is being built.
    const int seconds = item ? TemporaryMoneyBooster::ItemSeconds(*item) : 0;
    if (seconds <= 0) throw ScriptError("'" + a[0] + "' grants no booster time");
    return engine::script_steps::Once([seconds](engine::ScriptContext&) {
      if (!TemporaryMoneyBooster::main) throw ScriptError("there is no temporary money booster in the scene");
      if (!TemporaryMoneyBooster::main->AddBoosterTime(seconds)) throw ScriptError("grant: the booster refused the time");
    });
  });
  verbs.RegisterCheck("booster", BoosterCheck);
  verbs.RegisterCheck("income", IncomeCheck);
}

}  // namespace chipmerge
