#pragma once
// Objects, their transform hierarchy and their components.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Engine;
class GameObject;
class Component;
class Routine;

// Position, rotation (degrees about the view axis) and scale relative to the parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  const Lifetime& GetLifetime() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (p != localPosition_) Touch();
    localPosition_ = p;
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (degrees != localRotation_) Touch();
    localRotation_ = degrees;
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (s != localScale_) Touch();
    localScale_ = s;
  }

  Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
  void SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }
  float rotation() const { return (parent_ ? parent_->rotation() : 0.f) + localRotation_; }
  void SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.f)); }
  Vec3 lossyScale() const;

  // Local point of this transform -> world point, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the object keeps its world position, rotation and scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or by a path of names separated by "/".
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Change stamps, so that whoever follows a transform (the physics) can skip one that stayed put.
  // Every real change of a local value or of the parent takes a new stamp from one rising clock.
  static uint64_t StampNow() { return clock_; }
  // This transform or one above it changed after the stamp: its world placement may differ.
  bool ChangedSince(uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->changed_ > stamp) return true;
    return false;
  }

 private:
  friend class GameObject;
  friend class Engine;
  void Touch() { changed_ = ++clock_; }
  static inline uint64_t clock_ = 0;
  uint64_t changed_ = 0;
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_ = Vec3::One();
};

// Argument of a message sent to an object's components by name (animation events use this).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const Lifetime& GetLifetime() const { return lifetime_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Routines run while the component is active and enabled; disabling or destroying it ends them.
  RoutineId StartRoutine(Routine routine);
  // The same, for a routine the caller keeps: dropping or reassigning the handle stops it.
  [[nodiscard]] RoutineHandle StartHeldRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls the handler on every raise of the notification until this component is disabled or
  // destroyed, by the routines' rules: it cannot listen while inactive or disabled, and its links
  // are cut before OnDisable. Listen in OnEnable to hear the notification whenever enabled.
  // Either end may go first: a notification freed before its listener leaves nothing behind.
  template <class... Args>
  void Listen(Notification<Args...>& notification, std::type_identity_t<std::function<void(Args...)>> handler) {
    if (CanListen()) links_.emplace_back(notification, std::move(handler));
  }

  // Named methods other parts of the engine (animation events, SendMessage) may call.
  void DefineMessage(const std::string& name, std::function<void(const MessageArg&)> handler);
  bool ReceiveMessage(const std::string& name, const MessageArg& arg);

 protected:
  // Lifecycle, in the order the engine calls it.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  // One bit per frame pass, in the engine's pass order.
  static constexpr unsigned kFixedUpdatePhase = 1u << 0, kUpdatePhase = 1u << 1, kLateUpdatePhase = 1u << 2;
  bool CanListen() const;
  GameObject* gameObject_ = nullptr;
  Engine* engine_ = nullptr;
  Lifetime lifetime_;
  std::vector<Subscription> links_;  // made by Listen
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  unsigned phases_ = 0;   // the frame passes it takes part in (PhasesOf its class)
  uint64_t creationSerial_ = 0;   // creation order, the order of the frame passes
  size_t registryIndex_ = 0;      // its place in the engine's list of live components
  std::unordered_map<std::string, std::function<void(const MessageArg&)>> messages_;
};

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return engine_; }
  uint64_t id() const { return id_; }
  const Lifetime& GetLifetime() const { return lifetime_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date by SetActive and re-parenting, so asking costs nothing.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  // The engine's hierarchyVersion / activationVersion at the last change in this object's subtree
  // (itself included), so a cache of a subtree (a canvas's graphics) knows when to look again.
  uint64_t treeStamp() const { return treeStamp_; }
  uint64_t activationStamp() const { return activationStamp_; }
  // The hierarchyVersion at the last change of the object itself (its parent, its components, its
  // destruction), and the latest of these on the way up from it: what a look up the tree finds
  // (GetComponentInParent, whether it is being destroyed) is the same while its lineage stamp stays.
  uint64_t ownStamp() const { return ownStamp_; }
  uint64_t lineageStamp() const {
    uint64_t latest = 0;
    for (const Transform* t = &transform_; t; t = t->parent_) latest = std::max(latest, t->owner_.ownStamp_);
    return latest;
  }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component), PhasesOf<T>());
    return ref;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_.children_)
      if (auto* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* found = t->gameObject().template GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named message on every component that defines it; true when one did.
  bool SendMessage(const std::string& name, const MessageArg& arg = {});

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> component, unsigned phases);
  // Recomputes the cached state of the object and its subtree after its own flag or its parent changed.
  void RefreshActiveInHierarchy();

  // Which of FixedUpdate, Update and LateUpdate the class overrides: the frame passes call only
  // those. A class that redeclares one has it out of reach here (not public) or of its own type.
  template <class T> static constexpr unsigned PhasesOf() {
    unsigned phases = 0;
    if constexpr (!requires { &T::FixedUpdate; }) phases |= Component::kFixedUpdatePhase;
    else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) phases |= Component::kFixedUpdatePhase;
    if constexpr (!requires { &T::Update; }) phases |= Component::kUpdatePhase;
    else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= Component::kUpdatePhase;
    if constexpr (!requires { &T::LateUpdate; }) phases |= Component::kLateUpdatePhase;
    else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) phases |= Component::kLateUpdatePhase;
    return phases;
  }

  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : transform_.children_)
      child->gameObject().template CollectInChildren<T>(out, includeInactive);
  }

  Engine& engine_;
  uint64_t id_;
  Lifetime lifetime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;  // marked; freed at the end of the frame
  uint64_t treeStamp_ = 0, activationStamp_ = 0, ownStamp_ = 0;
  int sceneHandle_ = 0;
  size_t storageIndex_ = 0;  // its place in the engine's storage of objects
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
