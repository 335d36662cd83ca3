// Script checks of the game's state around the board: the page shown, the power balance and its
// label, item counts and profile entries; and closing pages until a given one shows.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/BoardScriptParts.h"
#include "board/BoardScriptVerbs.h"
#include "board/CurPowerDisplayer.h"
#include "core/BigInteger.h"
#include "core/CurrentUser.h"
#include "engine/script/ScriptCompare.h"
#include "engine/script/ScriptPlayer.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

namespace {

using engine::ScriptArgs;
using engine::ScriptError;
using engine::ScriptStep;
using json = nlohmann::json;

// Single quotes stand for the double quotes a script word cannot hold.
json ScriptJson(const std::string& text) {
  std::string written = text;
  std::replace(written.begin(), written.end(), '\'', '"');
  json value = json::parse(written, nullptr, false);
  if (value.is_discarded()) throw ScriptError("'" + text + "' is not JSON");
  return value;
}

bool LooksLikeJson(const std::string& text) { return !text.empty() && (text.front() == '{' || text.front() == '['); }

std::string StoredText(const std::string& key) {
  const std::string* entry = Profile().myInventory.Find(key);
  return entry ? *entry : "";
}

std::unique_ptr<ScriptStep> ProfileCheck(const ScriptArgs& a) {
  a.ExpectCount(3, 3, "KEY = TEXT or KEY has JSON");
  const std::string key = a[0], relation = a[1], text = a[2];
  if (relation == "has") {
    json want = ScriptJson(text);
    if (!want.is_object()) throw ScriptError("'" + text + "' is not a JSON object");
    return engine::script_steps::Check([key, want] {
      const std::string stored = StoredText(key);
      json have = json::parse(stored, nullptr, false);
      if (have.is_discarded() || !have.is_object())
        return "the profile entry " + Quoted(key) + " is '" + stored + "', not a JSON object";
      for (auto& [field, value] : want.items())
        if (!have.contains(field) || have[field] != value)
          return "the profile entry " + Quoted(key) + " is " + stored + ", expected " + field + " = " + value.dump();
      return std::string();
    });
  }
  if (relation != "=") throw ScriptError("expect profile takes KEY = TEXT or KEY has JSON");
  std::optional<json> wantJson;
  if (LooksLikeJson(text)) wantJson = ScriptJson(text);
  return engine::script_steps::Check([key, text, wantJson] {
    const std::string stored = StoredText(key);
    if (wantJson) {
      json have = json::parse(stored, nullptr, false);
      if (!have.is_discarded() && have == *wantJson) return std::string();
      return "the profile entry " + Quoted(key) + " is '" + stored + "', expected " + wantJson->dump();
    }
    if (stored == text) return std::string();
    return "the profile entry " + Quoted(key) + " is '" + stored + "', expected '" + text + "'";
  });
}

using Amount = std::function<BigInteger()>;

// An amount; or the marked balance (read when the check runs), optionally plus the pending
// offline-earnings offer times a whole number: marked, marked+offline, marked+offline*2.
Amount ReadAmount(const std::string& word, std::shared_ptr<const std::optional<BigInteger>> marked, const Amount& offer) {
  if (word.rfind("marked", 0) == 0) {
    const std::string rest = word.substr(6);
    long long times = 0;
    if (rest == "+offline") {
      times = 1;
    } else if (rest.rfind("+offline*", 0) == 0) {
      std::optional<long long> n = engine::ParseWholeNumber(rest.substr(9));
      if (!n) throw ScriptError("'" + word + "' is not marked+offline*N");
      times = *n;
    } else if (!rest.empty()) {
      throw ScriptError("'" + word + "' is not marked, marked+offline or marked+offline*N");
    }
    return [marked, times, offer] {
      if (!*marked) throw ScriptError("no power was marked before this check (mark power)");
      return **marked + (offer ? offer() : BigInteger(0)) * times;
    };
  }
  std::optional<BigInteger> want = BigInteger::TryParse(word);
  if (!want) throw ScriptError("'" + word + "' is not a whole amount or marked");
  return [want = *want] { return want; };
}

// "OP AMOUNT" against a balance read when the check runs.
std::unique_ptr<ScriptStep> AmountCheck(const ScriptArgs& a, std::shared_ptr<const std::optional<BigInteger>> marked,
                                        const Amount& offer, Amount have, std::string said) {
  a.ExpectCount(2, 2, "OP AMOUNT");
  const engine::CompareOp op = engine::ReadCompareOp(a, 0);
  return engine::CompareCheck<BigInteger>(
      op, std::move(have), ReadAmount(a[1], std::move(marked), offer),
      [said = std::move(said)](const BigInteger& n) { return said + " " + n.ToString(); },
      [](const BigInteger& n) { return n.ToString(); });
}

std::string ShownPageName() {
  UIAssistant* ui = UIAssistant::main;
  UIAssistant::Page* page = ui ? ui->GetCurrentPage() : nullptr;
  return page ? page->name : std::string();
}

// "close-until SECONDS PAGE": whatever page other than the board and PAGE shows is closed with the
// back key, as a player closes a popup they did not wait for, until PAGE is shown.
class CloseUntil : public ScriptStep {
 public:
  CloseUntil(double seconds, std::string secondsText, std::string page)
      : seconds_(seconds), secondsText_(std::move(secondsText)), page_(std::move(page)) {}
  Status Run(engine::ScriptContext& c) override {
    const std::string shown = ShownPageName();
    if (shown == page_) {
      if (keyDown_) c.KeyUp(engine::Key::Escape);
      return Status::Done;
    }
    if (c.call() > c.FramesFor(seconds_))
      throw ScriptError("still after " + secondsText_ + " s: the page shown is " + Quoted(shown) +
                        ", expected " + Quoted(page_));
    // Down for a frame and up the next, at most every half second, so each page gets one press.
    if (keyDown_) {
      c.KeyUp(engine::Key::Escape);
      keyDown_ = false;
    } else if (!shown.empty() && shown != UIAssistant::kFieldPage && c.call() >= nextPress_) {
      c.KeyDown(engine::Key::Escape);
      keyDown_ = true;
      nextPress_ = c.call() + c.FramesFor(0.5);
    }
    return Status::Continue;
  }

 private:
  double seconds_;
  std::string secondsText_;
  std::string page_;
  bool keyDown_ = false;
  long long nextPress_ = 0;
};

}  // namespace

void RegisterGameStateChecks(engine::ScriptVerbs& verbs, std::shared_ptr<const BoardFacts> facts) {
  using engine::script_steps::Check;
  const Amount offer = facts->offlineOffer;

  verbs.RegisterCheck("page", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    return Check([want = a[0]] {
      UIAssistant* ui = UIAssistant::main;
      UIAssistant::Page* page = ui ? ui->GetCurrentPage() : nullptr;
      if (!page) return "no page is shown, expected " + Quoted(want);
      if (page->name == want) return std::string();
      return "the page shown is " + Quoted(page->name) + ", expected " + Quoted(want);
    });
  });

  verbs.Register("close-until", [](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    a.ExpectCount(2, 2, "SECONDS PAGE");
    return std::make_unique<CloseUntil>(a.NonNegative(0, "seconds"), a[0], a[1]);
  });

  // "mark power" remembers the balance; "marked" then stands for it in the power checks.
  auto marked = std::make_shared<std::optional<BigInteger>>();
  verbs.Register("mark", [marked](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "power");
    if (a[0] != "power") throw ScriptError("mark takes power (the balance to compare with later)");
    return engine::script_steps::Once([marked](engine::ScriptContext&) { *marked = Profile().power(); });
  });
  verbs.RegisterCheck("power", [marked, offer](const ScriptArgs& a) {
    return AmountCheck(a, marked, offer, [] { return Profile().power(); }, "power is");
  });
  // The balance as the top bar's label shows it at this moment (it counts up to the balance).
  verbs.RegisterCheck("shown-power", [marked, offer](const ScriptArgs& a) {
    return AmountCheck(
        a, marked, offer,
        [] {
          if (!CurPowerDisplayer::main) throw ScriptError("there is no power label");
          return CurPowerDisplayer::main->curP;
        },
        "the power label shows");
  });

  verbs.RegisterCheck("item", [](const ScriptArgs& a) {
    a.ExpectCount(3, 3, "ITEM OP COUNT");
    std::optional<ItemID> item = ItemIDFromName(a[0]);
    if (!item) {
      std::string known;
      for (const std::string& name : ItemIDNames()) known += (known.empty() ? "" : ", ") + name;
      throw ScriptError("unknown item '" + a[0] + "' (one of " + known + ")");
    }
    // Read as the game reads a count: a kind never seen starts at its first-start count.
    return engine::CountCheck(
        a, 1, [item = *item] { return static_cast<long long>(Profile().GetCount(item)); },
        [name = a[0]](long long n) { return "the count of " + name + " is " + std::to_string(n); });
  });

  verbs.RegisterCheck("profile", ProfileCheck);
}

}  // namespace chipmerge
