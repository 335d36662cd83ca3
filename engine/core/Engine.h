#pragma once
// The engine: owns the objects of the loaded scenes, runs the frame loop and the lifecycle.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// A part of the engine that takes part in every frame (physics, tweens, drawing, audio...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}                 // before anything else of the frame (input)
  virtual void FixedStep(float /*dt*/) {}      // after the components' FixedUpdate
  virtual void Update() {}                     // after the components' Update and the routines
  virtual void LateUpdate() {}                 // after the components' LateUpdate
  virtual void Render() {}                     // draws the frame
  virtual void EndFrame() {}                   // after the end-of-frame routines
  virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

// Builds the objects of a scene.
using SceneBuilder = std::function<void(Engine& engine)>;
// Fills the root object of a template's tree.
using ObjectBuilder = std::function<void(GameObject& root)>;

// Scene preparation that may take several frames (loading art, sounds...); each step is one unit of progress.
struct SceneDefinition {
  SceneBuilder build;
  std::vector<std::function<void()>> preloadSteps;
};

// Progress of a scene loaded in the background; the scene replaces the current one once done.
class AsyncOperation {
 public:
  float progress() const { return progress_; }  // 0..0.9 while loading, 1 when active
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;             // false holds the load at 0.9
  const std::string& sceneName() const { return scene_; }

 private:
  friend class Engine;
  std::string scene_;
  size_t nextStep_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

// A template: a named factory of an object tree, instantiated as often as needed.
struct Template {
  std::string name;
  ObjectBuilder build;  // fills the new root object
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<FrameClock> clock = std::make_unique<FixedStepClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine this thread runs (the last one constructed and not yet destroyed).
  static Engine& Current();
  static bool HasCurrent();

  // --- time ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  FrameClock& clock() { return *clock_; }

  // --- objects ---
  // A new active object, child of parent or a root of the active scene.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a copy of the template's tree; its components wake when the tree is complete.
  GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);
  // Marks the object (and its children) for destruction at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps the object when another scene is loaded.
  void DontDestroyOnLoad(GameObject& object);
  std::vector<GameObject*> RootObjects() const;
  GameObject* Find(std::string_view name) const;  // an active object by name, or by path from a root
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Rises with every change of the tree's shape: an object created, re-parented, moved among its
  // siblings or destroyed (or marked for it), a component added or destroyed. GameObject::treeStamp
  // tells the same of one subtree, GameObject::lineageStamp of an object and those above it (what
  // is looked up the tree, a collider's body or the canvas groups above a button, is kept while
  // that stays).
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Rises whenever an object is switched on or off or a component enabled or disabled
  // (GameObject::activationStamp: in one subtree).
  uint64_t activationVersion() const { return activationVersion_; }

  // Components created between BeginBuild and the matching EndBuild wake only when the outermost
  // build ends, so every component of a scene or template exists before any of them wakes.
  void BeginBuild();
  void EndBuild();

  // --- scenes ---
  void RegisterScene(const std::string& name, SceneDefinition definition);
  bool HasScene(const std::string& name) const;
  // Replaces the active scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Prepares the scene over the next frames; replaces the active scene when ready.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  Notification<const std::string&> sceneLoaded;

  // --- the frame loop ---
  void RunFrame();
  // Runs frames until Quit() is called or the count is reached (a negative count: no limit).
  void Run(long long maxFrames = -1);
  bool running() const { return !quitRequested_; }
  // Ends the run at the end of this frame, after the quit notifications.
  void Quit();
  // Raises the quit notifications now unless they were raised already (a run that ends by its frame limit).
  void QuitNow();
  bool quitRequested() const { return quitRequested_; }
  // Application pause and resume (the window hidden or shown, the phone's app switch).
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  Notification<bool> applicationPause;
  Notification<> applicationQuit;  // after the components' OnApplicationQuit

  // --- systems ---
  template <class T, class... A> T& AddSystem(A&&... args) {
    auto sys = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *sys;
    systems_.push_back(std::move(sys));
    return ref;
  }
  template <class T> T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // --- routines (through Component::StartRoutine) ---
  RoutineId StartRoutine(Component& owner, Routine routine);
  RoutineHandle StartHeldRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  size_t RoutineCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct RoutineRecord {
    RoutineId id;
    Component* owner;
    Routine::Handle root;
    bool running = false;
    bool stopped = false;
    std::shared_ptr<RoutineStatus> status;  // only for a held routine
  };

  // The frame passes, each over the enabled components whose class overrides its call, in creation
  // order. A component joins when its OnEnable is called and leaves when its OnDisable is; one
  // that joins during a pass is called from the next pass on, one that leaves is not called again.
  enum PhaseIndex { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kPassCount };
  struct PhaseList {
    std::vector<Component*> members;  // null where one left during a pass
    uint64_t lastSerial = 0;  // of the latest in creation order
    bool holes = false;
    bool unsorted = false;
  };
  void JoinPhases(Component& component);
  void LeavePhases(Component& component);
  void RunPhase(PhaseIndex phase, void (Component::*call)(), const char* step);

  // The components of a type (T may be an interface), in creation order, until the tree changes.
  // Made on the first lookup of the type, then kept up to date as components come and go.
  struct TypeCacheBase {
    virtual ~TypeCacheBase() = default;
    virtual bool Takes(Component& component) const = 0;
    virtual void Added(Component& component) = 0;
    virtual void Freed(const Component& component) = 0;
  };
  template <class T> struct TypeCache : TypeCacheBase {
    std::vector<std::pair<Component*, T*>> found;
    bool Takes(Component& c) const override { return dynamic_cast<T*>(&c) != nullptr; }
    void Added(Component& c) override {
      if (auto* t = dynamic_cast<T*>(&c)) found.emplace_back(&c, t);
    }
    void Freed(const Component& c) override {
      std::erase_if(found, [&c](const auto& entry) { return entry.first == &c; });
    }
  };
  template <class T> const std::vector<std::pair<Component*, T*>>& ComponentsOfType() const;
  // The caches a component's class falls into, worked out on the first component of the class (a
  // component is made and freed far more often than a new type is looked up).
  const std::vector<TypeCacheBase*>& CachesTaking(Component& component);

  // A change at the object (null: a new root): the counter rises and the object and everything
  // above it take its value as their subtree's stamp.
  void NoteHierarchyChange(GameObject* at = nullptr);
  // The same for a change of the object itself (its parent, components or destruction), which also
  // becomes its ownStamp.
  void NoteOwnChange(GameObject& at);
  void NoteActivationChange(GameObject& at);
  void Register(Component& component);
  void Unregister(Component& component);
  void Wake(Component& component);
  void ActivationChanged(GameObject& object, bool wasActive);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void ComponentEnabledChanged(Component& component);
  void CallEnable(Component& component);
  void CallDisable(Component& component);
  void RunStarts();
  void StepRoutines(bool endOfFrame);
  bool WaitSatisfied(const WaitState& wait, bool endOfFrame) const;
  void ResumeRecord(RoutineRecord& record);
  RoutineRecord* Launch(Component& owner, Routine routine, std::shared_ptr<RoutineStatus> status);
  void DestroyRecord(RoutineRecord& record);
  void EndOwnedWork(Component& component);
  void CompactRoutines();
  void FlushDestruction();
  void DestroyNow(GameObject& object);
  void SwitchScene(const std::string& name);
  void AdvanceAsyncLoad();
  void RunPreloadStep(const std::string& scene, const std::function<void()>& step);
  void ForEachLiveComponent(const std::function<void(Component&)>& fn, bool requireStarted);
  void Compact();
  void HandleQuit();
  // Each system's step is guarded: a failing system is logged and the others still run.
  template <class F> void ForEachSystem(const char* step, F&& fn) {
    for (size_t i = 0; i < systems_.size(); ++i) {
      EngineSystem& system = *systems_[i];
      Guard([&] { return std::string(step) + " of " + typeid(system).name(); }, [&] { fn(system); });
    }
  }
  // Every call into a component goes through here: a failure is logged and the frame goes on.
  template <class F> void Guarded(Component& component, const char* step, F&& call) {
    Guard([&] { return DescribeStep(component, step); }, std::forward<F>(call));
  }
  static std::string DescribeStep(Component& component, const char* step);

  std::unique_ptr<FrameClock> clock_;
  Time time_;
  std::vector<Component*> components_;               // live components in creation order
  PhaseList passes_[kPassCount];
  uint64_t lastComponentSerial_ = 0;
  uint64_t hierarchyVersion_ = 0;
  uint64_t activationVersion_ = 0;
  mutable std::unordered_map<std::type_index, std::unique_ptr<TypeCacheBase>> typeCaches_;
  mutable std::unordered_map<std::type_index, std::vector<TypeCacheBase*>> cachesOfClass_;  // CachesTaking
  bool componentsHaveHoles_ = false;  // components_ holds entries of freed components
  std::vector<Component*> pendingWake_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::unique_ptr<RoutineRecord>> routines_;
  RoutineId lastRoutineId_ = 0;
  uint64_t lastObjectId_ = 0;
  int buildDepth_ = 0;
  std::map<std::string, SceneDefinition> scenes_;
  std::string activeScene_;
  std::string sceneToLoad_;
  std::shared_ptr<AsyncOperation> asyncLoad_;
  bool quitRequested_ = false;
  bool quitHandled_ = false;
  bool paused_ = false;
  double fixedAccumulator_ = 0;
  Engine* previous_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;  // storage of every object; the hierarchy refers by pointer
};

template <class T> const std::vector<std::pair<Component*, T*>>& Engine::ComponentsOfType() const {
  auto& slot = typeCaches_[std::type_index(typeid(T))];
  if (!slot) {
    auto cache = std::make_unique<TypeCache<T>>();
    for (auto* c : components_)
      if (c && !c->destroyed_) cache->Added(*c);
    slot = std::move(cache);
    cachesOfClass_.clear();  // a class may fall into the new one
  }
  return static_cast<const TypeCache<T>&>(*slot).found;
}
template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
  for (auto [c, t] : ComponentsOfType<T>())
    if (!c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy())) return t;
  return nullptr;
}
template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (auto [c, t] : ComponentsOfType<T>())
    if (!c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy())) out.push_back(t);
  return out;
}

}  // namespace engine
