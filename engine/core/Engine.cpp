/*
 * Turns each clock delta into one frame of component callbacks, routine steps and system steps,
 * and keeps the object storage consistent while those callbacks change it. A component goes from
 * Register through Wake and CallEnable into the phase lists, gets Start from RunStarts, and is
 * then called by RunPhase until CallDisable takes it out. Because callbacks may add or remove
 * entries in mid-walk, the lists take null holes or are swapped out first, and Destroy only
 * queues. FlushDestruction frees what was queued and Compact closes the holes, at the end of a
 * frame and again inside a scene switch.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <typeinfo>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"

namespace engine {

namespace {
thread_local Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;  // sums of fixed steps land a hair below the exact deadline
}  // namespace

namespace routine_detail {
// These let a routine reach the clock of the engine on its thread; with no engine there, Current
// throws std::logic_error.
double GameTime() { return Engine::Current().time().time; }
double UnscaledTime() { return Engine::Current().time().unscaledTime; }
long long FrameCount() { return Engine::Current().time().frameCount; }
void RunChild(Routine::Handle child) { child.resume(); }
}  // namespace routine_detail

// Engines on one thread nest like a stack: each remembers the one it covers and puts it back when
// destroyed, so they must be destroyed in reverse order of construction.
Engine::Engine(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)), previous_(g_current) {
  g_current = this;
}

// Objects go first because DestroyNow still calls OnObjectDestroyed on the systems, and g_current
// is restored last so that OnDestroy callbacks can still use Current().
Engine::~Engine() {
  // Tear the world down as a scene unload would: every component is disabled and destroyed.
  while (!objects_.empty()) {
    GameObject* root = nullptr;
    for (auto& o : objects_)
      if (!o->transform().parent()) {
        root = o.get();
        break;
      }
    // With no parentless object left, any object will do: DestroyNow removes at least the one it
    // is given, so the loop still ends.
    if (!root) root = objects_.front().get();
    DestroyNow(*root);
  }
  for (auto& r : routines_) {
    if (r->root) r->root.destroy();
    // A RoutineHandle may outlive the engine. Once ended is set, its Stop no longer follows the
    // engine pointer.
    if (r->status) r->status->ended = true;
  }
  routines_.clear();
  while (!systems_.empty()) systems_.pop_back();  // later systems may use earlier ones
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
  NoteHierarchyChange();
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  object.storageIndex_ = objects_.size() - 1;
  if (parent) {
    object.transform().SetParent(parent, false);
    // A child takes the handle of its root, so under a kept object it is -1 too. SwitchScene reads
    // the handle of roots only.
    object.sceneHandle_ = parent->root().gameObject().sceneHandle_;
  }
  return object;
}

GameObject& Engine::Instantiate(const Template& tmpl, Transform* parent) {
  BeginBuild();
  GameObject& root = CreateObject(tmpl.name, parent);
  try {
    if (tmpl.build) tmpl.build(root);
  } catch (...) {
    // The depth must come back down on a throw as well; left raised, it would keep later
    // components waiting in pendingWake_ for a build that never ends.
    EndBuild();
    throw;
  }
  EndBuild();
  return root;
}

// The flag hides the object from Find and RootObjects at once, while its memory stays valid until
// FlushDestruction. It also makes a second call do nothing, so an object is queued once.
void Engine::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  NoteOwnChange(object);
  pendingDestroy_.push_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  pendingComponentDestroy_.push_back(&component);
}

// Survival is decided per root, so calling this on a child keeps the whole tree it belongs to.
void Engine::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().sceneHandle_ = -1; }

std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->destroyed_) out.push_back(o.get());
  return out;
}

// Returns the first match in creation order. A path splits at its first slash: "a/b/c" needs an
// active root named "a", then asks its transform for "b/c". If that root has no such path, the
// search goes on to the next root of the same name.
GameObject* Engine::Find(std::string_view name) const {
  size_t slash = name.find('/');
  for (auto& o : objects_) {
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) {
      if (o->name() == name) return o.get();
    } else if (!o->transform().parent() && o->name() == name.substr(0, slash)) {
      if (Transform* t = o->transform().Find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
        return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- lifecycle

std::string Engine::DescribeStep(Component& component, const char* step) {
  return std::string(step) + " of " + typeid(component).name() + " on '" + component.gameObject().name() + "'";
}

// Only the ancestors of the change get the new stamp. For a change at C under A/B/C, the objects
// C, B and A take it while a sibling of C keeps its old one, so results cached for the sibling's
// subtree stay valid.
void Engine::NoteHierarchyChange(GameObject* at) {
  ++hierarchyVersion_;
  for (Transform* t = at ? &at->transform() : nullptr; t; t = t->parent_) t->owner_.treeStamp_ = hierarchyVersion_;
}

void Engine::NoteOwnChange(GameObject& at) {
  NoteHierarchyChange(&at);
  at.ownStamp_ = hierarchyVersion_;
}

void Engine::NoteActivationChange(GameObject& at) {
  ++activationVersion_;
  for (Transform* t = &at.transform(); t; t = t->parent_) t->owner_.activationStamp_ = activationVersion_;
}

// Needs a fully constructed component, because CachesTaking files it by its dynamic type. The type
// caches and the registry are updated before Wake, so a lookup made inside Awake already finds the
// component.
void Engine::Register(Component& component) {
  component.creationSerial_ = ++lastComponentSerial_;
  NoteOwnChange(component.gameObject());
  for (TypeCacheBase* cache : CachesTaking(component)) cache->Added(component);
  // The index lets Unregister find the slot without a search. It holds until Compact renumbers the
  // list, as destruction leaves a null instead of shifting entries.
  component.registryIndex_ = components_.size();
  components_.push_back(&component);
  if (buildDepth_ > 0)
    pendingWake_.push_back(&component);
  else
    Wake(component);
}

// The first component of a class is tested against each type cache and the answer is reused for
// the rest. ComponentsOfType clears these answers when it makes a new cache, so the returned
// reference must not be kept across a first lookup of a type.
const std::vector<Engine::TypeCacheBase*>& Engine::CachesTaking(Component& component) {
  auto [entry, added] = cachesOfClass_.try_emplace(std::type_index(typeid(component)));
  if (added)
    for (auto& [type, cache] : typeCaches_)
      if (cache->Takes(component)) entry->second.push_back(cache.get());
  return entry->second;
}

// Leaves a hole in the list of live components, closed by the next Compact.
void Engine::Unregister(Component& component) {
  if (component.registryIndex_ < components_.size() && components_[component.registryIndex_] == &component)
    components_[component.registryIndex_] = nullptr;
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  // A surplus EndBuild is ignored, and an inner one only lowers the depth.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<Component*> batch;
  // Swapped out before the walk because an Awake may instantiate a template, which fills
  // pendingWake_ and runs a batch of its own.
  batch.swap(pendingWake_);
  for (Component* c : batch) Wake(*c);
}

// Runs Awake at most once. A component on an inactive object is passed over here and woken by
// Activate when the object is switched on.
void Engine::Wake(Component& c) {
  if (c.destroyed_ || c.awoken_ || !c.gameObject().activeInHierarchy()) return;
  // Set before the call, so an Awake that enables its own component gets OnEnable right away
  // through ComponentEnabledChanged. The CallEnable below then finds enableCalled_ set and does
  // nothing.
  c.awoken_ = true;
  Guarded(c, "Awake", [&] { c.Awake(); });
  if (c.enabled_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) CallEnable(c);
}

// enableCalled_ pairs the callbacks: OnEnable and OnDisable strictly alternate, however often the
// enabled flag or the object's activation changes.
void Engine::CallEnable(Component& c) {
  if (c.enableCalled_) return;
  c.enableCalled_ = true;
  JoinPhases(c);
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  // Queued even if OnEnable has just switched the component off again: RunStarts drops it then,
  // and the next CallEnable queues it anew. startQueued_ keeps it from being in the queue twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
  }
}

void Engine::CallDisable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  LeavePhases(c);
  // Routines and links end before OnDisable runs, so that callback already sees them gone.
  EndOwnedWork(c);
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::ActivationChanged(GameObject& object, bool wasActive) {
  const bool now = object.activeInHierarchy();
  if (now == wasActive) return;
  if (now)
    Activate(object);
  else
    Deactivate(object);
}

// Works from the parent down. Components are walked by index because a callback may add one to the
// same object, which would invalidate an iterator.
void Engine::Activate(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    if (!c.awoken_) {
      if (buildDepth_ == 0) Wake(c);  // inside a build the batch wakes it
    } else if (c.enabled_) {
      CallEnable(c);
    }
    if (!object.activeInHierarchy()) return;  // a callback switched it off again
  }
  // A copy of the list, since callbacks may re-parent children during the loop.
  auto children = object.transform().children();
  for (Transform* child : children)
    if (child->gameObject().activeSelf_) Activate(child->gameObject());
}

void Engine::Deactivate(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) CallDisable(*object.components_[i]);
  auto children = object.transform().children();
  for (Transform* child : children)
    if (child->gameObject().activeSelf_) Deactivate(child->gameObject());
}

// A component not yet awoken needs nothing here, because Wake reads enabled_ itself once Awake has
// run.
void Engine::ComponentEnabledChanged(Component& c) {
  if (c.destroyed_ || !c.awoken_ || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_)
    CallEnable(c);
  else
    CallDisable(c);
}

void Engine::RunStarts() {
  // Repeats until the queue stays empty, so a component enabled by another's Start gets its own
  // Start in the same call.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (c->destroyed_ || c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again when it is next enabled
      // Set before the call, so a Start that throws is not tried again and the component still
      // takes part in the phases.
      c->started_ = true;
      Guarded(*c, "Start", [&] { c->Start(); });
    }
  }
}

// Bit p of phases_ stands for pass p, so 2 (binary 10) means Update alone. Serials normally arrive
// in rising order; if 5 is enabled again after 7 has joined, 5 < 7 marks the list for sorting.
// lastSerial is not lowered when a member leaves, which at worst costs a needless sort.
void Engine::JoinPhases(Component& c) {
  for (int p = 0; p < kPassCount; ++p) {
    if (!(c.phases_ & (1u << p))) continue;
    PhaseList& list = passes_[p];
    if (c.creationSerial_ < list.lastSerial) list.unsorted = true;
    list.lastSerial = std::max(list.lastSerial, c.creationSerial_);
    list.members.push_back(&c);
  }
}

// Nulls the entry instead of erasing it, because RunPhase may be walking the same list by index
// and an erase would shift a member past it.
void Engine::LeavePhases(Component& c) {
  for (int p = 0; p < kPassCount; ++p) {
    if (!(c.phases_ & (1u << p))) continue;
    PhaseList& list = passes_[p];
    auto it = std::find(list.members.begin(), list.members.end(), &c);
    if (it == list.members.end()) continue;
    *it = nullptr;
    list.holes = true;
  }
}

void Engine::RunPhase(PhaseIndex phase, void (Component::*call)(), const char* step) {
  PhaseList& list = passes_[phase];
  // Holes must go before the sort, whose comparison dereferences each entry.
  if (list.holes) std::erase(list.members, nullptr);
  if (list.unsorted)
    std::sort(list.members.begin(), list.members.end(), [](const Component* a, const Component* b) {
      return a->creationSerial_ < b->creationSerial_;
    });
  // Cleared before the pass starts, so flags raised by its callbacks last until the next pass.
  list.holes = list.unsorted = false;
  const size_t count = list.members.size();  // those joining during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    Component* c = list.members[i];
    // Checked at the moment of the call, since an earlier member may have disabled this one. The
    // started_ test keeps a component that was enabled after RunStarts waiting until its Start has
    // run.
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    Guarded(*c, step, [c, call] { (c->*call)(); });
  }
}

// Walks by index up to the size at the start, so components that fn creates are left out and
// growth of the vector does no harm.
void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn, bool requireStarted) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->isActiveAndEnabled() || !c->enableCalled_) continue;
    if (requireStarted && !c->started_) continue;
    fn(*c);
  }
}

// ---------------------------------------------------------------- destruction

void Engine::DestroyNow(GameObject& object) {
  object.destroyed_ = true;
  NoteOwnChange(object);
  // Disable the whole tree first, then destroy it, so no OnDestroy sees a half-enabled tree.
  if (object.activeInHierarchy()) Deactivate(object);
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&object};
  // Puts every parent ahead of its descendants; siblings come out last first, because the stack
  // takes the newest entry.
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    o->destroyed_ = true;
    for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
  }
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      CallDisable(c);
      // CallDisable returns early for a component that is not enabled, so any links or routines it
      // still holds are ended here.
      EndOwnedWork(c);
      // OnDestroy is kept for components that had their Awake; one that was never woken is freed
      // silently.
      if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
      }
      c.destroyed_ = true;
    }
  }
  for (GameObject* o : tree)
    ForEachSystem("OnObjectDestroyed", [&](EngineSystem& s) { s.OnObjectDestroyed(*o); });
  GameObject* parentObject = object.transform().parent() ? &object.transform().parent()->gameObject() : nullptr;
  if (parentObject) std::erase(parentObject->transform().children_, &object.transform());
  object.transform().parent_ = nullptr;
  for (GameObject* o : tree) {
    o->lifetime_.End();
    for (auto& c : o->components_) {
      c->lifetime_.End();
      for (TypeCacheBase* cache : CachesTaking(*c)) cache->Freed(*c);
      // Each queue that could still name the component is purged here, since a later walk would
      // otherwise read freed memory.
      Unregister(*c);
      std::erase(pendingStart_, c.get());
      std::erase(pendingWake_, c.get());
      std::erase(pendingComponentDestroy_, c.get());
    }
  }
  // Take the tree out of storage, closing the gaps in one pass, then free it in tree order; the
  // objects no longer refer to each other from outside.
  std::vector<std::unique_ptr<GameObject>> doomed;
  doomed.reserve(tree.size());
  size_t firstGap = objects_.size();
  for (GameObject* o : tree) {
    std::erase(pendingDestroy_, o);
    if (o->storageIndex_ >= objects_.size() || objects_[o->storageIndex_].get() != o) continue;
    firstGap = std::min(firstGap, o->storageIndex_);
    doomed.push_back(std::move(objects_[o->storageIndex_]));
  }
  // Slides the survivors down in order. With five objects and a tree at 1 and 3, firstGap is 1:
  // the object at 2 moves to 1, the one at 4 moves to 2, and the storage shrinks to 3.
  // storageIndex_ must follow each move, as the next destruction finds its objects by it.
  size_t kept = firstGap;
  for (size_t i = firstGap; i < objects_.size(); ++i)
    if (objects_[i]) {
      objects_[i]->storageIndex_ = kept;
      if (i != kept) objects_[kept] = std::move(objects_[i]);
      ++kept;
    }
  objects_.resize(kept);
  for (auto& o : doomed) o.reset();
  componentsHaveHoles_ = true;
  NoteHierarchyChange(parentObject);  // again: lists made by the OnDestroy calls may hold what is freed now
}

// Loops because OnDisable and OnDestroy may queue more. Single components go before objects in
// each round, and objects are taken one at a time since DestroyNow also removes queued
// descendants.
void Engine::FlushDestruction() {
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Component*> components;
    components.swap(pendingComponentDestroy_);
    for (Component* c : components) {
      if (c->destroyed_) continue;
      GameObject& owner = c->gameObject();
      CallDisable(*c);
      EndOwnedWork(*c);
      c->destroyed_ = true;
      NoteOwnChange(owner);
      if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
      c->lifetime_.End();
      Unregister(*c);
      std::erase(pendingStart_, c);
      std::erase(pendingWake_, c);
      for (TypeCacheBase* cache : CachesTaking(*c)) cache->Freed(*c);
      auto& list = owner.components_;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
      componentsHaveHoles_ = true;
      NoteOwnChange(owner);
    }
    if (!pendingDestroy_.empty()) {
      GameObject* next = pendingDestroy_.front();
      DestroyNow(*next);  // removes itself (and its children) from the pending list
    }
  }
}

// Must not run while components_ is being walked by index, because it shifts the entries.
void Engine::Compact() {
  if (!componentsHaveHoles_) return;  // nothing was destroyed since the last time
  componentsHaveHoles_ = false;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  RoutineRecord* record = Launch(owner, std::move(routine), nullptr);
  return record ? record->id : 0;
}

RoutineHandle Engine::StartHeldRoutine(Component& owner, Routine routine) {
  auto status = std::make_shared<RoutineStatus>();
  status->engine = this;
  if (!Launch(owner, std::move(routine), status)) status->ended = true;
  return RoutineHandle(std::move(status));
}

Engine::RoutineRecord* Engine::Launch(Component& owner, Routine routine, std::shared_ptr<RoutineStatus> status) {
  if (!routine.Valid()) return nullptr;
  if (!owner.isActiveAndEnabled()) {
    Log::Warning(std::string("a routine cannot start on '") + owner.gameObject().name() +
                 "': the component is inactive or disabled");
    return nullptr;
  }
  auto record = std::make_unique<RoutineRecord>();
  record->id = ++lastRoutineId_;
  record->owner = &owner;
  record->root = routine.Release();
  record->status = std::move(status);
  if (record->status) record->status->id = record->id;
  // The record lives behind a unique_ptr, so this reference holds even if the first run starts
  // more routines and the vector grows.
  RoutineRecord& ref = *record;
  routines_.push_back(std::move(record));
  ResumeRecord(ref);  // runs up to its first wait, as a call would
  return &ref;
}

void RoutineHandle::Stop() {
  if (status_ && !status_->ended) status_->engine->StopRoutine(status_->id);
}

void Engine::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id) DestroyRecord(*r);
}

// What a component owns that must not outlive its enabled span: its routines and its links.
void Engine::EndOwnedWork(Component& component) {
  StopRoutines(component);
  component.links_.clear();
}

void Engine::StopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner) DestroyRecord(*r);
}

// Counts the routines still to be resumed; stopped records may stay in the list until
// CompactRoutines.
size_t Engine::RoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += r->root && !r->stopped;
  return n;
}

void Engine::DestroyRecord(RoutineRecord& record) {
  record.stopped = true;
  if (record.status) record.status->ended = true;
  if (record.running || !record.root) return;  // a running routine is freed once it suspends
  // The root is emptied before the coroutine is destroyed, so a destructor in its frame that stops
  // the same routine finds nothing left to free.
  std::exchange(record.root, {}).destroy();
}

bool Engine::WaitSatisfied(const WaitState& wait, bool endOfFrame) const {
  // End-of-frame waits answer only to the late pass and may be met in the frame they began. All
  // others need a later frame: one begun in frame 10 is met in frame 11 at the earliest, even with
  // a zero delay.
  if (wait.kind == WaitKind::EndOfFrame) return endOfFrame;
  if (endOfFrame || time_.frameCount <= wait.sinceFrame) return false;
  switch (wait.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return time_.time + kTimeEpsilon >= wait.deadline;
    // Ten frames of 0.1 s add up to 0.9999999999999999 in a double; with the margin, a deadline of
    // 1.0 is met on the tenth frame and not the eleventh.
    case WaitKind::UnscaledSeconds: return time_.unscaledTime + kTimeEpsilon >= wait.deadline;
    // Without a condition, Until never ends, while While ends on the next frame.
    case WaitKind::Until: return wait.condition && wait.condition();
    case WaitKind::While: return !wait.condition || !wait.condition();
    default: return false;
  }
}

// Only the innermost awaited routine is resumed. If A awaits B and B awaits C, a finished C
// resumes B in this same call, and if B finishes too, A follows, without losing a frame per level.
void Engine::ResumeRecord(RoutineRecord& record) {
  std::vector<Routine::Handle> chain{record.root};
  while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
  // While this is set, a stop from inside the routine only marks the record, as a coroutine must
  // not be destroyed while it runs. The last line of this function then does the freeing.
  record.running = true;
  chain.back().resume();
  // A finished child hands control back to the routine that awaited it, at once.
  while (chain.back().done() && chain.size() > 1 && !record.stopped) {
    chain.pop_back();
    auto& parent = chain.back().promise();
    parent.child = {};
    parent.wait = {};
    chain.back().resume();
    while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
  }
  record.running = false;
  if (record.root.done()) {
    // The stored exception is rethrown inside Guard so that it is reported under the owner's
    // object. finished is set only for a routine that ran to its end with no error and no stop,
    // whereas ended covers every outcome.
    if (auto error = record.root.promise().error) {
      Guard([&] { return std::string("a routine of '") + record.owner->gameObject().name() + "'"; },
            [&] { std::rethrow_exception(error); });
    } else if (record.status && !record.stopped) {
      record.status->finished = true;
    }
    record.stopped = true;
  }
  if (record.stopped) DestroyRecord(record);
}

void Engine::StepRoutines(bool endOfFrame) {
  // Routines started during the pass had their first run in Launch, so they are left for the next
  // pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRecord& record = *routines_[i];
    if (record.stopped || !record.root) continue;
    Routine::Handle leaf = record.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!WaitSatisfied(leaf.promise().wait, endOfFrame)) continue;
    // The wait is tested first, so a condition may be evaluated even when the owner is inactive;
    // the routine then stays suspended.
    if (!record.owner->isActiveAndEnabled()) continue;
    ResumeRecord(record);
  }
  CompactRoutines();
}

void Engine::CompactRoutines() {
  std::erase_if(routines_, [](const auto& r) { return !r->root && !r->running; });
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneDefinition definition) {
  scenes_[name] = std::move(definition);
}

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

// Only notes the name, so the callbacks of this frame finish on the old scene. A later call in the
// same frame replaces an earlier one.
void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("there is no scene named '" + name + "'");
    return;
  }
  sceneToLoad_ = name;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  if (!HasScene(name)) {
    Log::Error("there is no scene named '" + name + "'");
    return op;  // never completes, as a load of a missing scene cannot
  }
  asyncLoad_ = op;
  return op;
}

void Engine::RunPreloadStep(const std::string& scene, const std::function<void()>& step) {
  Guard([&] { return "a preparation step of the scene '" + scene + "'"; }, step);
}

void Engine::AdvanceAsyncLoad() {
  if (!asyncLoad_) return;
  AsyncOperation& op = *asyncLoad_;
  auto& steps = scenes_[op.scene_].preloadSteps;
  // A real-time run spends a slice of each frame on loading; a fixed-step run takes one step a frame.
  const auto budget = std::chrono::milliseconds(clock_->RealTime() ? 12 : 0);
  const auto start = std::chrono::steady_clock::now();
  do {
    if (op.nextStep_ >= steps.size()) break;
    // The index moves on before the step runs, so a step that fails counts as done and is not
    // repeated.
    RunPreloadStep(op.scene_, steps[op.nextStep_++]);
  } while (std::chrono::steady_clock::now() - start < budget);
  // With 2 of 4 steps done this gives 0.9 * 2 / 4 = 0.45; the last tenth is kept for the
  // activation.
  op.progress_ = steps.empty() ? 0.9f : 0.9f * static_cast<float>(op.nextStep_) / static_cast<float>(steps.size());
  if (op.nextStep_ >= steps.size() && op.allowSceneActivation) {
    // The slot is emptied before the switch so that a handler of the new scene may begin another
    // background load, while keep holds op alive for the two lines after it.
    auto keep = asyncLoad_;
    asyncLoad_.reset();
    SwitchScene(op.scene_);
    op.progress_ = 1;
    op.done_ = true;
  }
}

void Engine::SwitchScene(const std::string& name) {
  for (GameObject* root : RootObjects())
    if (root->sceneHandle_ != -1) Destroy(*root);
  FlushDestruction();
  Compact();  // the new scene's builders look objects up: no freed entries may remain
  // Set before the build, so builders and Awake calls already read the new scene's name.
  activeScene_ = name;
  const SceneDefinition& def = scenes_[name];
  BeginBuild();
  Guard([&] { return "building the scene '" + name + "'"; }, [&] {
    if (def.build) def.build(*this);
  });
  EndBuild();
  // Raised after EndBuild, when the components on active objects have been woken.
  sceneLoaded.InvokeGuarded("a handler of the scene load", name);
}

// ---------------------------------------------------------------- frame loop

void Engine::RunFrame() {
  ++time_.frameCount;
  const double dt = std::max(0.0, clock_->NextFrameDelta());
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.unscaledTime += dt;
  // The cap applies before the scale. With a maximum of 0.1 and a scale of 2, a hitch of 0.5 s
  // moves game time by 0.2 s, while unscaled time moves by the full 0.5.
  const float gameDt = std::min(static_cast<float>(dt), time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = gameDt;
  time_.time += gameDt;
  DeviceClock::Advance(dt);  // a clock set by --now moves with the frames, simulated or real

  ForEachSystem("BeginFrame", [&](EngineSystem& s) { s.BeginFrame(); });

  RunStarts();
  fixedAccumulator_ += gameDt;
  // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over to the next frame. A step
  // length of zero or less is shut out, as it would never use up the accumulator.
  while (time_.fixedDeltaTime > 0 && fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // Code that reads deltaTime inside a fixed step gets the step's length; the frame's own value
    // is put back afterwards.
    time_.deltaTime = time_.fixedDeltaTime;
    RunPhase(kFixedUpdatePass, &Component::FixedUpdate, "FixedUpdate");
    ForEachSystem("FixedStep", [&](EngineSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
    time_.inFixedStep = false;
    time_.deltaTime = gameDt;
  }

  // Components enabled during the fixed steps get their Start here, ahead of their first Update.
  RunStarts();
  RunPhase(kUpdatePass, &Component::Update, "Update");
  StepRoutines(false);
  ForEachSystem("Update", [&](EngineSystem& s) { s.Update(); });
  RunPhase(kLateUpdatePass, &Component::LateUpdate, "LateUpdate");
  ForEachSystem("LateUpdate", [&](EngineSystem& s) { s.LateUpdate(); });
  ForEachSystem("Render", [&](EngineSystem& s) { s.Render(); });
  StepRoutines(true);
  ForEachSystem("EndFrame", [&](EngineSystem& s) { s.EndFrame(); });

  FlushDestruction();
  Compact();
  if (!sceneToLoad_.empty()) {
    // Emptied first, so a load requested by a preload step or by the new scene is kept for the
    // next frame.
    std::string name = std::exchange(sceneToLoad_, {});
    for (auto& step : scenes_[name].preloadSteps) RunPreloadStep(name, step);
    SwitchScene(name);
  }
  AdvanceAsyncLoad();
  if (quitRequested_) HandleQuit();
}

void Engine::Run(long long maxFrames) {
  for (long long n = 0; !quitHandled_ && (maxFrames < 0 || n < maxFrames); ++n) RunFrame();
  // Does nothing if the last frame already handled the quit, so the notifications go out once
  // however the run ends.
  QuitNow();
}

void Engine::Quit() { quitRequested_ = true; }

void Engine::QuitNow() {
  quitRequested_ = true;
  HandleQuit();
}

void Engine::HandleQuit() {
  if (quitHandled_) return;
  // Set before the callbacks, so a handler that calls QuitNow does not start the round again.
  quitHandled_ = true;
  ForEachLiveComponent([this](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); },
                       false);
  applicationQuit.InvokeGuarded("a handler of the application's quit");
}

// Repeating the current state notifies nobody. Enabled components hear of a change even before
// their Start has run, and the handlers of applicationPause come after them.
void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachLiveComponent(
      [this, paused](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); },
      false);
  applicationPause.InvokeGuarded("a handler of the application's pause", paused);
}

}  // namespace engine
