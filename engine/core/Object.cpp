/*
 * Keeps the transform tree consistent, and links components and objects to the engine that runs
 * them. World placement is worked out on demand by walking the parents, while the active state is
 * cached per object and pushed down the subtree when it changes. Reparenting and activation follow
 * one order: read the old active state, change the tree or flag, refresh the cache, then hand the
 * engine the old state. Components can reach their object and the engine only once they have been
 * attached.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Turns x and y counter-clockwise for positive degrees with y up, and leaves z alone. The zero
// case returns the input exactly and skips the trigonometry.
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// A zero scale flattens an axis, so the inverse has no answer there; returning 0 keeps infinities
// and NaN out of the transforms.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// ---------------------------------------------------------------- Transform

const Lifetime& Transform::GetLifetime() const { return owner_.GetLifetime(); }

// Multiplies scales axis by axis and ignores rotation, so under a rotated parent with uneven scale
// it is only an approximation.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

// Scale comes first, then rotation, then translation, then the parent's own mapping. With position
// (10, 0), rotation 90 and scale 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vec3 p = localPosition_ + Rotate(scaled, localRotation_);
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, starting from the root: (10, 2) in the same example becomes
// (0, 2), then (2, 0), then (1, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 r = Rotate(p - localPosition_, -localRotation_);
  return {SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make every walk up the parents endless, so the request is refused before
  // anything has changed.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("SetParent: '" + owner_.name() + "' cannot become a child of its own descendant");
    return;
  }
  // These four are read while the old parent is still linked, because each depends on the chain
  // above.
  const bool wasActive = owner_.activeInHierarchy();
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) {
    owner_.engine().NoteHierarchyChange(&parent_->owner_);  // its old subtree lost this one
    std::erase(parent_->children_, this);
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Needed even if no local value changes, since a new parent can move the object in the world. It
  // also covers the scale, which is assigned below without a stamp of its own.
  Touch();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  owner_.RefreshActiveInHierarchy();
  owner_.engine().NoteOwnChange(owner_);
  owner_.engine().ActivationChanged(owner_, wasActive);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Takes the first child with a matching name at each level and never backtracks: if two children
// are called "a", "a/b" searches only the first. An empty path returns null, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Removing the entry first makes the index a position among the remaining siblings: moving A to
  // 1 in A, B, C gives B, A, C.
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  owner_.engine().NoteHierarchyChange(&owner_);
}

// The large index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// ---------------------------------------------------------------- Component

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Attach there is no engine to tell, so only the flag is stored.
  if (engine_) {
    engine_->NoteActivationChange(*gameObject_);
    engine_->ComponentEnabledChanged(*this);
  }
}

RoutineId Component::StartRoutine(Routine routine) { return engine_->StartRoutine(*this, std::move(routine)); }
RoutineHandle Component::StartHeldRoutine(Routine routine) {
  return engine_->StartHeldRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { engine_->StopRoutine(id); }
void Component::StopAllRoutines() { engine_->StopRoutines(*this); }

bool Component::CanListen() const {
  if (isActiveAndEnabled()) return true;
  // The object is still null if a component tries to listen from its constructor, hence the
  // placeholder name.
  Log::Warning("'" + (gameObject_ ? gameObject_->name() : std::string("?")) +
               "' cannot listen: the component is inactive or disabled");
  return false;
}

void Component::DefineMessage(const std::string& name, std::function<void(const MessageArg&)> handler) {
  messages_[name] = std::move(handler);
}

bool Component::ReceiveMessage(const std::string& name, const MessageArg& arg) {
  auto it = messages_.find(name);
  if (it == messages_.end()) return false;
  auto handler = it->second;  // the handler may redefine its own message
  handler(arg);
  return true;
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), id_(++engine.lastObjectId_), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent_;
  // Reads the parent's cached flag, so a parent must be refreshed before its children; the
  // recursion below keeps that order.
  const bool now = activeSelf_ && (!parent || parent->owner_.activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree below follows this object, so it is right too
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children_) child->owner_.RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  engine_.NoteActivationChange(*this);
  engine_.ActivationChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned phases) {
  // The reference is taken before ownership moves into the list, and the back pointers and phases
  // are filled in before the engine sees the component.
  Component& c = *component;
  c.gameObject_ = this;
  c.engine_ = &engine_;
  c.phases_ = phases;
  components_.push_back(std::move(component));
  engine_.Register(c);
}

bool GameObject::SendMessage(const std::string& name, const MessageArg& arg) {
  bool received = false;
  // The count is fixed up front, so components added by a handler miss this message; the second
  // bound guards against the list shrinking.
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->ReceiveMessage(name, arg)) received = true;
  }
  return received;
}

}  // namespace engine
