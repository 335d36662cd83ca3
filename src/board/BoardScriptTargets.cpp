// The board's named points for the pointer verbs: slot:N, slot:packed, lock:N and trash.
#include <sstream>

#include "board/BoardScriptParts.h"
#include "board/BoardScriptVerbs.h"
#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "board/SlotActiveBtn.h"
#include "board/TrashSlot.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptCompare.h"
#include "shell/MyGameAssistant.h"

namespace chipmerge {

namespace {

using engine::PointSource;
using engine::ScriptError;
using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kSlotPrefix = "slot:";
constexpr std::string_view kPackedTarget = "packed";
constexpr std::string_view kTrashTarget = "trash";
constexpr std::string_view kLockPrefix = "lock:";

// The camera the input turns touches into board points with, so a scripted tap lands where aimed.
engine::Camera& BoardCamera() {
  // Each later camera is tried only when the ones before it gave none.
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
  // A collider outside the simulation is passed over, and the object's own position is used
  // instead.
  if (auto* collider = target.GetComponent<engine::Collider2D>(); collider && collider->IsInSimulation())
    return collider->bounds().Center();
  return target.transform().position();
}

// A lock still on the board (bought ones switch themselves off).
SlotActiveBtn* FindLock(int identifier) {
  // Both conditions must hold, so a switched-off lock is skipped and the search goes on to others
  // with the same identifier.
  for (SlotActiveBtn* lock : engine::Engine::Current().FindObjectsOfType<SlotActiveBtn>())
    if (lock->identifier == identifier && lock->gameObject().activeInHierarchy()) return lock;
  return nullptr;
}

PointSource Trash() {
  // The trash is looked up when the point is asked for, so it need not exist yet when the target
  // word is read.
  return [] {
    auto* trash = engine::Engine::Current().FindObjectOfType<TrashSlot>();
    if (!trash) throw ScriptError("there is no trash slot on the board");
    return BoardScreenPoint(*trash, "the trash slot");
  };
}

PointSource Lock(const std::string& word) {
  // "lock:3" leaves "3" after the prefix. Negative identifiers are accepted, and the range test
  // comes before the cast to int.
  const std::optional<long long> n = engine::ParseWholeNumber(word.substr(kLockPrefix.size()));
  if (!n || *n < INT32_MIN || *n > INT32_MAX) throw ScriptError("'" + word + "' names no lock (lock:N)");
  // Only the number is captured, never the lock, so one bought in the meantime gives the error
  // below and not a stale pointer.
  return [identifier = static_cast<int>(*n)] {
    SlotActiveBtn* lock = FindLock(identifier);
    const std::string what = "lock " + std::to_string(identifier);
    if (!lock) throw ScriptError(what + " is not on the board (no such lock, or already bought)");
    return BoardScreenPoint(*lock, what);
  };
}

PointSource SlotTarget(const std::string& word, const BoardFacts& facts) {
  const std::string rest = word.substr(kSlotPrefix.size());
  // The word is compared before any number is read, since "packed" would fail as an index.
  if (rest == kPackedTarget) {
    return [] {
      // Slots come lowest identity first: with packed chips in slots 7 and 2, the point is on slot
      // 2. The choice is made anew at each evaluation.
      for (Slot* slot : SlotsByIdentity())
        if (HoldsPacked(*slot)) return BoardScreenPoint(*slot, "slot " + std::to_string(slot->slotIndex));
      throw ScriptError("no slot holds a packed chip");
    };
  }
  if (rest.empty()) throw ScriptError("'" + word + "' names no slot (slot:N or slot:packed)");
  // The index is read here, outside the lambda, so a bad one fails before the step runs and the
  // returned source keeps no reference to the facts.
  const int index = ReadSlotIndex(rest, facts);
  return [index] { return BoardScreenPoint(SlotOnBoard(index), "slot " + std::to_string(index)); };
}

}  // namespace

// Projects the target through the board camera and refuses a point outside the screen, so a
// pointer verb reports the problem and does not press on nothing.
Vec2 BoardScreenPoint(engine::Component& target, const std::string& what) {
  const Vec2 p = BoardCamera().WorldToScreenPoint(AimOf(target)).xy();
  // The edges count as on screen: at a width of 1080, x = 1080 passes and 1081 throws.
  if (const engine::Vec2 screen = engine::ScriptScreenSize(); p.x < 0 || p.x > screen.x || p.y < 0 || p.y > screen.y) {
    // The message gives script coordinates, the units a script author writes, while the returned
    // point stays in screen units.
    const Vec2 s = engine::ScreenToScript(p);
    std::ostringstream message;
    message << what << " is off the screen, at (" << s.x << ", " << s.y << ")";
    throw ScriptError(message.str());
  }
  return p;
}

void RegisterBoardTargets(engine::ScriptVerbs& verbs, std::shared_ptr<const BoardFacts> facts) {
  verbs.RegisterTarget({"slot:N", "slot:packed"}, [facts](const std::string& word) -> std::optional<PointSource> {
    // Searching backwards from position 0 can match only at the start of the word. An empty result
    // says the word belongs to another target; a word with this prefix but a bad rest throws
    // instead.
    if (word.rfind(kSlotPrefix, 0) != 0) return std::nullopt;
    return SlotTarget(word, *facts);
  });
  verbs.RegisterTarget({"lock:N"}, [](const std::string& word) -> std::optional<PointSource> {
    if (word.rfind(kLockPrefix, 0) != 0) return std::nullopt;
    return Lock(word);
  });
  verbs.RegisterTarget({"trash"}, [](const std::string& word) -> std::optional<PointSource> {
    // This target has no parameter, so the whole word must match, not just its beginning.
    if (word != kTrashTarget) return std::nullopt;
    return Trash();
  });
}

}  // namespace chipmerge
