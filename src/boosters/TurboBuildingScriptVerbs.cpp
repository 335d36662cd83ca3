/*
 * Gives test scripts two tap targets and five checks for the turbo, the workers, the income and
 * the buildings. A script's words are read and refused while a step is being built. The game's
 * objects are looked up later, inside the returned closures, so a step sees the scene as it is
 * when it runs. A check answers with an empty text when it holds and with the reason when it does
 * not, while a missing turbo, board or worker throws ScriptError.
 */
#include "boosters/TurboBuildingScriptVerbs.h"

#include <string>

#include "board/BoardScriptVerbs.h"
#include "board/ChipManager.h"
#include "board/LevelPlayer.h"
#include "boosters/BuildBoostItem.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/BuildingBoosterWindow.h"
#include "boosters/TurboManager.h"
#include "boosters/TurboSlot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/RectTransform.h"
#include "engine/script/ScriptCompare.h"
#include "engine/ui/Button.h"

namespace chipmerge {

namespace {

using engine::ScriptArgs;
using engine::ScriptError;

constexpr std::string_view kBuildingPrefix = "building:";

// The caller's wording in what completes the error message. The limit of 1000 is tested on the
// long long, so the cast to int cannot lose digits.
int ReadIndex(const std::string& text, const std::string& what) {
  const std::optional<long long> n = engine::ParseWholeNumber(text);
  if (!n || *n < 0 || *n > 1000) throw ScriptError("'" + text + "' is not " + what);
  return static_cast<int>(*n);
}

// Called inside the checks' closures, not while they are built, so a script may be read before the
// turbo exists.
TurboManager& Turbo() {
  if (!TurboManager::main) throw ScriptError("there is no turbo");
  return *TurboManager::main;
}

// Finds the row anew at each call, because scrolling can change which rows have a view. Only the
// index is captured, by value, so no pointer to a row is kept between calls.
engine::PointSource BuildingButton(int index) {
  return [index] {
    const std::string what = "the buy button of building " + std::to_string(index);
    auto* window = engine::Engine::Current().FindObjectOfType<BuildingBoosterWindow>();
    if (!window || !window->scroller) throw ScriptError(what + ": the buildings window is not shown");
    engine::GameObject* view = window->scroller->ViewOf(index);
    BuildBoostItem* row = view ? view->GetComponent<BuildBoostItem>() : nullptr;
    if (!row || !row->buyBtn) throw ScriptError(what + " is not in sight");
    // A hidden button gives the script a reason instead of a tap point, and the message takes
    // hidden to mean bought.
    if (!row->buyBtn->gameObject().activeInHierarchy()) throw ScriptError(what + " is hidden: it is bought");
    return engine::RectTransform::Of(row->buyBtn->gameObject()).WorldRect().Center();
  };
}

// Made is tested first because IsTurbo is still true in made state: the tap that fills the gauge
// sets both flags.
std::string TurboState(const TurboManager& turbo) {
  if (turbo.isTurboMade) return "made";
  return TurboManager::IsTurbo ? "tapping" : "idle";
}

// A float compared to the decimal the script gives.
std::unique_ptr<engine::ScriptStep> RateCheck(const ScriptArgs& a, std::function<double()> have, std::string said) {
  a.ExpectCount(2, 2, "OP NUMBER");
  const engine::CompareOp op = engine::ReadCompareOp(a, 0);
  // Parsed as a double, then narrowed to float in the comparison, as the game's value is.
  // Otherwise "= 0.1" would fail against a float 0.1, which widens to about 0.1000000015.
  const std::optional<double> want = engine::ParseDecimal(a[1]);
  if (!want) throw ScriptError("'" + a[1] + "' is not a number");
  // Rates are single-precision sums: equal within a millionth.
  return engine::CompareCheck<double>(
      op, [have] { return static_cast<double>(static_cast<float>(have())); },
      [w = *want] { return static_cast<double>(static_cast<float>(w)); },
      [said](const double& v) { return said + " " + std::to_string(v); }, [](const double& v) { return std::to_string(v); });
}

}  // namespace

void RegisterTurboBuildingScriptVerbs(engine::ScriptVerbs& verbs) {
  verbs.RegisterTarget({"turbo"}, [](const std::string& word) -> std::optional<engine::PointSource> {
    // An empty result means the word is not this target's, which is different from throwing for a
    // word that is its own but wrong.
    if (word != "turbo") return std::nullopt;
    return [] {
      if (!TurboSlot::main) throw ScriptError("there is no turbo area");
      return BoardScreenPoint(*TurboSlot::main, "the turbo area");
    };
  });
  verbs.RegisterTarget({"building:N"}, [](const std::string& word) -> std::optional<engine::PointSource> {
    // rfind with position 0 tests the start of the word alone. Once the prefix matches, the word
    // belongs here, so "building:-1" throws instead of returning nullopt.
    if (word.rfind(kBuildingPrefix, 0) != 0) return std::nullopt;
    return BuildingButton(ReadIndex(word.substr(kBuildingPrefix.size()), "a building (building:N)"));
  });

  verbs.RegisterCheck("turbo", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "idle, tapping or made");
    const std::string want = a[0];
    // Refused while the step is built, so a misspelt state is reported as such and not as a turbo
    // in the wrong state.
    if (want != "idle" && want != "tapping" && want != "made") throw ScriptError("the turbo is idle, tapping or made, not '" + want + "'");
    return engine::script_steps::Check([want] {
      const std::string state = TurboState(Turbo());
      return state == want ? std::string() : "the turbo is " + state + ", expected " + want;
    });
  });
  verbs.RegisterCheck("turbo-rate", [](const ScriptArgs& a) {
    return RateCheck(a, [] { return Turbo().boosterRate.get(); }, "the turbo rate is");
  });
  verbs.RegisterCheck("worker-speed", [](const ScriptArgs& a) {
    return RateCheck(
        a,
        [] {
          // The first worker with an animator answers for the others, so the check relies on the
          // workers sharing one speed.
          for (LevelPlayer* worker : engine::Engine::Current().FindObjectsOfType<LevelPlayer>())
            if (worker->animator) return static_cast<double>(worker->animator->speed);
          throw ScriptError("no worker is in the scenery");
        },
        "the workers' speed is");
  });
  verbs.RegisterCheck("income-rate", [](const ScriptArgs& a) {
    return RateCheck(
        a,
        [] {
          if (!ChipManager::main) throw ScriptError("there is no board");
          return static_cast<double>(ChipManager::main->totalPowerRate);
        },
        "the income's rate is");
  });
  verbs.RegisterCheck("building", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "N bought or N open");
    const int index = ReadIndex(a[0], "a building's number");
    const std::string want = a[1];
    if (want != "bought" && want != "open") throw ScriptError("a building is bought or open, not '" + want + "'");
    return engine::script_steps::Check([index, want] {
      BuildingBoosterManager* manager = BuildingBoosterManager::main;
      // ReadIndex knows nothing of the real list, so the size is tested here. Numbers count from
      // 0: with four buildings, 3 is the last and 4 gives this message, as a failed check and not
      // a ScriptError.
      if (!manager || index >= static_cast<int>(manager->lBoostInfo.size()))
        return "there is no building " + std::to_string(index);
      const std::string state = manager->lBoostInfo[static_cast<size_t>(index)].isActive() ? "bought" : "open";
      return state == want ? std::string() : "building " + std::to_string(index) + " is " + state + ", expected " + want;
    });
  });
}

}  // namespace chipmerge
