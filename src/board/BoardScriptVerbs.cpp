#include "board/BoardScriptVerbs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ControlAssistant.h"
#include "board/CurPowerDisplayer.h"
#include "board/Slot.h"
#include "board/SlotActiveBtn.h"
#include "board/TrashSlot.h"
#include "core/BigInteger.h"
#include "core/CurrentUser.h"
#include "core/MyGameAssistant.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptPlayer.h"
#include "rewards/OfflineEarningPopup.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

namespace {

using engine::PointSource;
using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptError;
using engine::ScriptStep;
using engine::Vec2;
using engine::Vec3;
using engine::VerbParser;
using json = nlohmann::json;

constexpr std::string_view kSlotPrefix = "slot:";
constexpr std::string_view kPackedTarget = "packed";
constexpr std::string_view kTrashTarget = "trash";
constexpr std::string_view kLockPrefix = "lock:";
constexpr const char* kOps = "one of = != < <= > >=";
constexpr const char* kTargets = "X Y, ui:NAME, slot:N, slot:packed, lock:N or trash";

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

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::optional<long long> WholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> Decimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

CompareOp ReadOp(const ScriptArgs& a, size_t i) {
  std::optional<CompareOp> op = ParseCompareOp(a[i]);
  if (!op) throw ScriptError("'" + a[i] + "' is not a comparison (" + kOps + ")");
  return *op;
}

// ---------------------------------------------------------------- the board on the screen

// What the scripts know about the board before it exists.
struct BoardFacts {
  std::vector<int> slotIndexes;  // empty: any identity, checked when the step runs
};

std::string IdentityList(const std::vector<int>& indexes) {
  std::vector<int> sorted = indexes;
  std::sort(sorted.begin(), sorted.end());
  std::string out;
  for (int i : sorted) out += (out.empty() ? "" : ", ") + std::to_string(i);
  return out;
}

int ReadSlotIndex(const std::string& text, const BoardFacts& facts) {
  std::optional<long long> n = WholeNumber(text);
  if (!n || *n < INT32_MIN || *n > INT32_MAX) throw ScriptError("'" + text + "' is not a slot identity");
  const int index = static_cast<int>(*n);
  const std::vector<int>& known = facts.slotIndexes;
  if (!known.empty() && std::find(known.begin(), known.end(), index) == known.end())
    throw ScriptError("the board has no slot " + text + " (its slots are " + IdentityList(known) + ")");
  return index;
}

Slot* FindSlot(int index) {
  for (Slot* slot : Slot::all)
    if (slot->slotIndex == index && slot->gameObject().activeInHierarchy() && !slot->gameObject().IsDestroyed())
      return slot;
  return nullptr;
}

Slot& SlotOnBoard(int index) {
  Slot* slot = FindSlot(index);
  if (!slot) throw ScriptError("slot " + std::to_string(index) + " is not on the board (not built, or still locked)");
  return *slot;
}

std::vector<Slot*> SlotsByIdentity() {
  std::vector<Slot*> slots;
  for (Slot* slot : Slot::all)
    if (slot->gameObject().activeInHierarchy() && !slot->gameObject().IsDestroyed()) slots.push_back(slot);
  std::sort(slots.begin(), slots.end(), [](Slot* a, Slot* b) { return a->slotIndex < b->slotIndex; });
  return slots;
}

bool HoldsPacked(const Slot& slot) { return slot.chip && slot.chip->isPacking(); }

// The camera the input turns touches into board points with, so a scripted tap lands where aimed.
engine::Camera& BoardCamera() {
  engine::Camera* camera = nullptr;
  if (ControlAssistant* control = ControlAssistant::main) camera = control->ConvertingCamera();
  if (!camera)
    if (MyGameAssistant* assistant = MyGameAssistant::main) camera = assistant->mainCamera;
  if (!camera) camera = engine::Camera::Main();
  if (!camera) throw ScriptError("there is no board camera to aim at the board with");
  return *camera;
}

// Where a point query finds the object: the middle of its collider, else its position.
Vec3 AimOf(engine::Component& target) {
  if (auto* collider = target.GetComponent<engine::Collider2D>(); collider && collider->IsInSimulation())
    return collider->bounds().Center();
  return target.transform().position();
}

Vec2 OnScreen(engine::Component& target, const std::string& what) {
  const Vec2 p = BoardCamera().WorldToScreenPoint(AimOf(target)).xy();
  if (p.x < 0 || p.x > engine::kScriptScreenWidth || p.y < 0 || p.y > engine::kScriptScreenHeight) {
    const Vec2 s = engine::ScreenToScript(p);
    std::ostringstream message;
    message << what << " is off the screen, at (" << s.x << ", " << s.y << ")";
    throw ScriptError(message.str());
  }
  return p;
}

bool IsBoardTarget(const std::string& word) {
  return word.rfind(kSlotPrefix, 0) == 0 || word.rfind(kLockPrefix, 0) == 0 || word == kTrashTarget;
}

// A lock still on the board (bought ones switch themselves off).
SlotActiveBtn* FindLock(int identifier) {
  for (SlotActiveBtn* lock : engine::Engine::Current().FindObjectsOfType<SlotActiveBtn>())
    if (lock->identifier == identifier && lock->gameObject().activeInHierarchy()) return lock;
  return nullptr;
}

PointSource BoardTarget(const std::string& word, const BoardFacts& facts) {
  if (word == kTrashTarget) {
    return [] {
      auto* trash = engine::Engine::Current().FindObjectOfType<TrashSlot>();
      if (!trash) throw ScriptError("there is no trash slot on the board");
      return OnScreen(*trash, "the trash slot");
    };
  }
  if (word.rfind(kLockPrefix, 0) == 0) {
    const std::string number = word.substr(kLockPrefix.size());
    const std::optional<long long> n = WholeNumber(number);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) throw ScriptError("'" + word + "' names no lock (lock:N)");
    const int identifier = static_cast<int>(*n);
    return [identifier] {
      SlotActiveBtn* lock = FindLock(identifier);
      const std::string what = "lock " + std::to_string(identifier);
      if (!lock) throw ScriptError(what + " is not on the board (no such lock, or already bought)");
      return OnScreen(*lock, what);
    };
  }
  const std::string rest = word.substr(kSlotPrefix.size());
  if (rest == kPackedTarget) {
    return [] {
      for (Slot* slot : SlotsByIdentity())
        if (HoldsPacked(*slot)) return OnScreen(*slot, "slot " + std::to_string(slot->slotIndex));
      throw ScriptError("no slot holds a packed chip");
    };
  }
  if (rest.empty()) throw ScriptError("'" + word + "' names no slot (slot:N or slot:packed)");
  const int index = ReadSlotIndex(rest, facts);
  return [index] { return OnScreen(SlotOnBoard(index), "slot " + std::to_string(index)); };
}

// One end of a pointer verb, starting at argument i, which it moves past.
PointSource ReadTarget(const ScriptArgs& a, size_t& i, const BoardFacts& facts, const std::string& usage) {
  if (i >= a.size()) throw ScriptError(a.verb() + " takes " + usage);
  const std::string& word = a[i];
  if (IsBoardTarget(word)) {
    ++i;
    return BoardTarget(word, facts);
  }
  if (word.rfind("ui:", 0) == 0) {
    ++i;
    return engine::NamedElement(word);
  }
  if (i + 1 >= a.size()) throw ScriptError(a.verb() + " takes " + usage);
  const Vec2 p = a.Point(i);
  i += 2;
  return [p] { return p; };
}

// ---------------------------------------------------------------- a finger held across lines

struct HeldPointer {
  Vec2 at;
};

class PressStep final : public ScriptStep {
 public:
  PressStep(PointSource where, std::shared_ptr<HeldPointer> pointer)
      : where_(std::move(where)), pointer_(std::move(pointer)) {}
  Status Run(ScriptContext& c) override {
    if (c.call() > 0) return Status::Done;  // the press was seen by the frame just run
    pointer_->at = where_();
    c.PointerMove(pointer_->at);
    c.PointerDown(pointer_->at);
    return Status::Continue;
  }

 private:
  PointSource where_;
  std::shared_ptr<HeldPointer> pointer_;
};

class MoveStep final : public ScriptStep {
 public:
  MoveStep(PointSource to, double seconds, std::shared_ptr<HeldPointer> pointer)
      : to_(std::move(to)), seconds_(seconds), pointer_(std::move(pointer)) {}
  Status Run(ScriptContext& c) override {
    const int k = c.call();
    if (k == 0) {
      from_ = pointer_->at;
      end_ = to_();
      moves_ = std::max<long long>(1, c.FramesFor(seconds_));
    }
    if (k >= moves_) return Status::Done;
    pointer_->at = Vec2::Lerp(from_, end_, static_cast<float>(k + 1) / static_cast<float>(moves_));
    c.PointerMove(pointer_->at);
    return Status::Continue;
  }

 private:
  PointSource to_;
  double seconds_;
  std::shared_ptr<HeldPointer> pointer_;
  Vec2 from_, end_;
  long long moves_ = 1;
};

class ReleaseStep final : public ScriptStep {
 public:
  explicit ReleaseStep(std::shared_ptr<HeldPointer> pointer) : pointer_(std::move(pointer)) {}
  Status Run(ScriptContext& c) override {
    if (c.call() > 0) return Status::Done;
    c.PointerUp(pointer_->at);
    return Status::Continue;
  }

 private:
  std::shared_ptr<HeldPointer> pointer_;
};

// Runs a check at every frame end until it holds; fails with its message once the time is up.
class UntilStep final : public ScriptStep {
 public:
  UntilStep(double seconds, std::unique_ptr<ScriptStep> check, std::string seconds_text)
      : seconds_(seconds), check_(std::move(check)), secondsText_(std::move(seconds_text)) {}
  Status Run(ScriptContext& c) override {
    if (c.call() == 0) frames_ = c.FramesFor(seconds_);
    try {
      check_->Run(c);
      return Status::Done;
    } catch (const ScriptError& e) {
      if (c.call() >= frames_) throw ScriptError("still after " + secondsText_ + " s: " + e.what());
      return Status::Continue;
    }
  }

 private:
  double seconds_;
  std::unique_ptr<ScriptStep> check_;
  std::string secondsText_;
  long long frames_ = 0;
};

// ---------------------------------------------------------------- checks

CurrentUser& Profile() {
  CurrentUser* user = CurrentUser::main.get();
  if (!user) throw ScriptError("there is no profile loaded");
  return *user;
}

std::string Describe(const Slot& slot) {
  if (!slot.chip) return "is empty";
  return std::string("holds a ") + (slot.chip->isPacking() ? "packed " : "") + "level-" +
         std::to_string(slot.chip->level()) + " chip";
}

// Single quotes stand for the double quotes a script word cannot hold.
json ScriptJson(const std::string& text) {
  std::string written = text;
  std::replace(written.begin(), written.end(), '\'', '"');
  json value = json::parse(written, nullptr, false);
  if (value.is_discarded()) throw ScriptError("'" + text + "' is not JSON");
  return value;
}

bool LooksLikeJson(const std::string& text) { return !text.empty() && (text.front() == '{' || text.front() == '['); }

std::unique_ptr<ScriptStep> ProfileCheck(const ScriptArgs& a) {
  a.ExpectCount(3, 3, "KEY = TEXT or KEY has JSON");
  const std::string key = a[0], relation = a[1], text = a[2];
  if (relation == "has") {
    json want = ScriptJson(text);
    if (!want.is_object()) throw ScriptError("'" + text + "' is not a JSON object");
    return engine::script_steps::Check([key, want] {
      const std::string* entry = Profile().myInventory.Find(key);
      const std::string stored = entry ? *entry : "";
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
    const std::string* entry = Profile().myInventory.Find(key);
    const std::string stored = entry ? *entry : "";
    if (wantJson) {
      json have = json::parse(stored, nullptr, false);
      if (!have.is_discarded() && have == *wantJson) return std::string();
      return "the profile entry " + Quoted(key) + " is '" + stored + "', expected " + wantJson->dump();
    }
    if (stored == text) return std::string();
    return "the profile entry " + Quoted(key) + " is '" + stored + "', expected '" + text + "'";
  });
}

std::unique_ptr<ScriptStep> PrefCheck(const ScriptArgs& a) {
  a.ExpectCount(3, 3, "KEY = VALUE");
  if (a[1] != "=") throw ScriptError("expect pref takes KEY = VALUE");
  return engine::script_steps::Check([key = a[0], want = a[2]] {
    const json all = engine::Preferences::Instance().Dump();
    auto it = all.find(key);
    if (it == all.end()) return "there is no preference " + Quoted(key) + ", expected '" + want + "'";
    const json& have = *it;
    bool same = false;
    if (have.is_string()) {
      same = have.get<std::string>() == want;
    } else if (have.is_number_integer()) {
      std::optional<long long> n = WholeNumber(want);
      same = n && *n == have.get<long long>();
    } else if (have.is_number()) {
      std::optional<double> x = Decimal(want);
      const double stored = have.get<double>();
      // Floats are stored in single precision: compare to that precision.
      same = x && std::fabs(*x - stored) <= 1e-6 * std::max(1.0, std::fabs(stored));
    }
    if (same) return std::string();
    return "the preference " + Quoted(key) + " is " + have.dump() + ", expected '" + want + "'";
  });
}

void RegisterChecks(engine::ScriptVerbs& verbs, const std::shared_ptr<BoardFacts>& facts) {
  using engine::script_steps::Check;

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

  // "mark power" remembers the balance; "marked" then stands for it in the power checks.
  auto marked = std::make_shared<std::optional<BigInteger>>();
  verbs.Register("mark", [marked](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "power");
    if (a[0] != "power") throw ScriptError("mark takes power (the balance to compare with later)");
    return engine::script_steps::Once([marked](engine::ScriptContext&) { *marked = Profile().power(); });
  });
  // An amount; or the marked balance (read when the check runs), optionally plus the pending
  // offline-earnings offer times a whole number: marked, marked+offline, marked+offline*2.
  auto amount = [marked](const ScriptArgs& a, size_t i) -> std::function<BigInteger()> {
    if (a[i].rfind("marked", 0) == 0) {
      const std::string rest = a[i].substr(6);
      long long times = 0;
      if (rest == "+offline") {
        times = 1;
      } else if (rest.rfind("+offline*", 0) == 0) {
        std::optional<long long> n = WholeNumber(rest.substr(9));
        if (!n) throw ScriptError("'" + a[i] + "' is not marked+offline*N");
        times = *n;
      } else if (!rest.empty()) {
        throw ScriptError("'" + a[i] + "' is not marked, marked+offline or marked+offline*N");
      }
      return [marked, times] {
        if (!*marked) throw ScriptError("no power was marked before this check (mark power)");
        return **marked + OfflineEarningPopup::RewardCount * times;
      };
    }
    std::optional<BigInteger> want = BigInteger::TryParse(a[i]);
    if (!want) throw ScriptError("'" + a[i] + "' is not a whole amount or marked");
    return [want = *want] { return want; };
  };
  verbs.RegisterCheck("power", [amount](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "OP AMOUNT");
    const CompareOp op = ReadOp(a, 0);
    return Check([op, want = amount(a, 1)] {
      const BigInteger have = Profile().power(), target = want();
      if (Compare(have, op, target)) return std::string();
      return "power is " + have.ToString() + ", expected " + CompareOpName(op) + " " + target.ToString();
    });
  });
  // The balance as the top bar's label shows it at this moment (it counts up to the balance).
  verbs.RegisterCheck("shown-power", [amount](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "OP AMOUNT");
    const CompareOp op = ReadOp(a, 0);
    return Check([op, want = amount(a, 1)] {
      if (!CurPowerDisplayer::main) return std::string("there is no power label");
      const BigInteger& have = CurPowerDisplayer::main->curP;
      const BigInteger target = want();
      if (Compare(have, op, target)) return std::string();
      return "the power label shows " + have.ToString() + ", expected " + CompareOpName(op) + " " + target.ToString();
    });
  });

  verbs.RegisterCheck("item", [](const ScriptArgs& a) {
    a.ExpectCount(3, 3, "ITEM OP COUNT");
    std::optional<ItemID> item = ItemIDFromName(a[0]);
    if (!item) {
      std::string known;
      for (const std::string& name : ItemIDNames()) known += (known.empty() ? "" : ", ") + name;
      throw ScriptError("unknown item '" + a[0] + "' (one of " + known + ")");
    }
    const CompareOp op = ReadOp(a, 1);
    std::optional<long long> want = WholeNumber(a[2]);
    if (!want) throw ScriptError("'" + a[2] + "' is not a whole number");
    return Check([item = *item, name = a[0], op, want = *want] {
      // Read as the game reads a count: a kind never seen starts at its first-start count.
      const long long have = Profile().GetCount(item);
      if (Compare(have, op, want)) return std::string();
      return "the count of " + name + " is " + std::to_string(have) + ", expected " + CompareOpName(op) + " " +
             std::to_string(want);
    });
  });

  verbs.RegisterCheck("slot", [facts](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "N LEVEL, N empty or N packed");
    const int index = ReadSlotIndex(a[0], *facts);
    const std::string what = a[1];
    int level = 0;
    if (what != "empty" && what != "packed") {
      std::optional<long long> n = WholeNumber(what);
      if (!n || *n < 1 || *n > INT32_MAX)
        throw ScriptError("'" + what + "' is not a chip level (a whole number from 1), empty or packed");
      level = static_cast<int>(*n);
    }
    return Check([index, what, level] {
      const Slot& slot = SlotOnBoard(index);
      const bool holds = what == "empty" ? !slot.chip
                         : what == "packed" ? HoldsPacked(slot)
                                            : slot.chip && slot.chip->level() == level;
      if (holds) return std::string();
      const std::string expected = what == "empty"    ? "expected it empty"
                                   : what == "packed" ? "expected a packed chip"
                                                      : "expected a level-" + what + " chip";
      return "slot " + std::to_string(index) + " " + Describe(slot) + ", " + expected;
    });
  });

  verbs.RegisterCheck("packed", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "OP COUNT");
    const CompareOp op = ReadOp(a, 0);
    std::optional<long long> want = WholeNumber(a[1]);
    if (!want) throw ScriptError("'" + a[1] + "' is not a whole number");
    return Check([op, want = *want] {
      long long have = 0;
      for (Slot* slot : SlotsByIdentity()) have += HoldsPacked(*slot);
      if (Compare(have, op, want)) return std::string();
      return std::to_string(have) + " packed chips are on the board, expected " + CompareOpName(op) + " " +
             std::to_string(want);
    });
  });

  // Free slots as the drops count them: open, ready and holding no chip.
  verbs.RegisterCheck("free", [](const ScriptArgs& a) {
    a.ExpectCount(2, 2, "OP COUNT");
    const CompareOp op = ReadOp(a, 0);
    std::optional<long long> want = WholeNumber(a[1]);
    if (!want) throw ScriptError("'" + a[1] + "' is not a whole number");
    return Check([op, want = *want] {
      if (!ChipManager::main) return std::string("there is no board to count free slots on");
      const long long have = static_cast<long long>(ChipManager::main->FreeSlots().size());
      if (Compare(have, op, want)) return std::string();
      return std::to_string(have) + " slots are free, expected " + CompareOpName(op) + " " + std::to_string(want);
    });
  });

  verbs.RegisterCheck("chips", [](const ScriptArgs& a) {
    a.ExpectCount(3, 3, "LEVEL OP COUNT");
    std::optional<long long> level = WholeNumber(a[0]);
    if (!level || *level < 1 || *level > INT32_MAX) throw ScriptError("'" + a[0] + "' is not a chip level (a whole number from 1)");
    const CompareOp op = ReadOp(a, 1);
    std::optional<long long> want = WholeNumber(a[2]);
    if (!want) throw ScriptError("'" + a[2] + "' is not a whole number");
    return Check([level = *level, op, want = *want] {
      long long have = 0;
      for (Slot* slot : SlotsByIdentity()) have += slot->chip && slot->chip->level() == level;
      if (Compare(have, op, want)) return std::string();
      return std::to_string(have) + " chips of level " + std::to_string(level) + " are on the board, expected " +
             CompareOpName(op) + " " + std::to_string(want);
    });
  });

  verbs.RegisterCheck("profile", ProfileCheck);
  verbs.RegisterCheck("pref", PrefCheck);
}

}  // namespace

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
  if (text == "=") return CompareOp::Equal;
  if (text == "!=") return CompareOp::NotEqual;
  if (text == "<") return CompareOp::Less;
  if (text == "<=") return CompareOp::LessEqual;
  if (text == ">") return CompareOp::Greater;
  if (text == ">=") return CompareOp::GreaterEqual;
  return std::nullopt;
}

const char* CompareOpName(CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return "=";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
  }
  return "?";
}

Vec2 BoardScreenPoint(engine::Component& target, const std::string& what) { return OnScreen(target, what); }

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

void RegisterBoardScriptVerbs(engine::ScriptVerbs& verbs, std::vector<int> slotIndexes) {
  auto facts = std::make_shared<BoardFacts>();
  facts->slotIndexes = std::move(slotIndexes);
  auto pointer = std::make_shared<HeldPointer>();

  const VerbParser* found = verbs.Find("tap");
  VerbParser previousTap = found ? *found : VerbParser{};
  verbs.Register("tap", [facts, previousTap](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    if (a.size() == 1 && IsBoardTarget(a[0])) return engine::script_steps::Tap(BoardTarget(a[0], *facts));
    if (!previousTap) throw ScriptError(std::string("tap takes ") + kTargets);
    return previousTap(a);
  });

  found = verbs.Find("drag");
  VerbParser previousDrag = found ? *found : VerbParser{};
  verbs.Register("drag", [facts, previousDrag](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    const bool board = std::any_of(a.all().begin(), a.all().end(), IsBoardTarget);
    if (!board && previousDrag) return previousDrag(a);
    const std::string usage = std::string("FROM TO [SECONDS], each end ") + kTargets;
    size_t i = 0;
    PointSource from = ReadTarget(a, i, *facts, usage);
    PointSource to = ReadTarget(a, i, *facts, usage);
    double seconds = 0.3;
    if (i < a.size()) seconds = a.NonNegative(i++, "seconds");
    if (i != a.size()) throw ScriptError("drag takes " + usage);
    return engine::script_steps::Drag(std::move(from), std::move(to), seconds);
  });

  verbs.Register("press", [facts, pointer](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    const std::string usage = std::string("a point: ") + kTargets;
    size_t i = 0;
    PointSource where = ReadTarget(a, i, *facts, usage);
    if (i != a.size()) throw ScriptError("press takes " + usage);
    return std::make_unique<PressStep>(std::move(where), pointer);
  });
  verbs.Register("move", [facts, pointer](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    const std::string usage = std::string("TO [SECONDS], TO being ") + kTargets;
    size_t i = 0;
    PointSource to = ReadTarget(a, i, *facts, usage);
    double seconds = 0.3;
    if (i < a.size()) seconds = a.NonNegative(i++, "seconds");
    if (i != a.size()) throw ScriptError("move takes " + usage);
    return std::make_unique<MoveStep>(std::move(to), seconds, pointer);
  });
  verbs.Register("release", [pointer](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    a.ExpectCount(0, 0, "");
    return std::make_unique<ReleaseStep>(pointer);
  });

  RegisterChecks(verbs, facts);

  // Checks are looked up when the line is read, so "until" sees checks added after it, too.
  verbs.Register("until", [&verbs](const ScriptArgs& a) -> std::unique_ptr<ScriptStep> {
    if (a.size() < 2) throw ScriptError("until takes SECONDS CHECK [ARGUMENTS], e.g. until 20 packed >= 1");
    const double seconds = a.NonNegative(0, "seconds");
    const VerbParser* check = verbs.FindCheck(a[1]);
    if (!check) throw ScriptError("unknown check '" + a[1] + "'");
    std::vector<std::string> rest(a.all().begin() + 2, a.all().end());
    return std::make_unique<UntilStep>(seconds, (*check)(ScriptArgs("expect " + a[1], std::move(rest))), a[0]);
  });
}

}  // namespace chipmerge
