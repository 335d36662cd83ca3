/*
 * Keeps a static map from tag to object references, shared by all instances. Components add and
 * remove themselves, while queries prune freed entries as they read.
 */
#include "board/ObjectTag.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace chipmerge {

std::vector<engine::GameObject*> ObjectTag::Get(std::string_view tag) {
  std::vector<engine::GameObject*> out;
  auto it = objects.find(tag);
  if (it == objects.end()) return out;
  // Objects freed with an earlier scene (or an earlier engine) leave dead entries behind.
  std::erase_if(it->second, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
  // An object marked destroyed but not yet freed is left out of the result, though its entry is
  // not removed here.
  for (const auto& ref : it->second)
    if (!ref->IsDestroyed()) out.push_back(ref.get());
  return out;
}

engine::GameObject* ObjectTag::GetFirst(std::string_view tag) {
  const std::vector<engine::GameObject*> found = Get(tag);
  return found.empty() ? nullptr : found.front();
}

engine::GameObject* ObjectTag::GetRandom(std::string_view tag) {
  const std::vector<engine::GameObject*> found = Get(tag);
  if (found.empty()) return nullptr;
  return found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

void ObjectTag::Initialize() {
  if (!engine::Engine::HasCurrent()) return;
  // Repeated calls add no duplicates, since Register checks the list first.
  for (ObjectTag* object : engine::Engine::Current().FindObjectsOfType<ObjectTag>(true)) object->Register();
}

void ObjectTag::Register() {
  // Changing tag has no effect until this runs. Going from "A" to "B" leaves the "A" list first,
  // and clearing the tag also drops the old entry.
  if (!_tag.empty() && _tag != tag) Unregister();
  if (tag.empty()) return;
  auto& list = objects[tag];
  engine::GameObject* self = &gameObject();
  if (std::none_of(list.begin(), list.end(), [self](const auto& ref) { return ref.get() == self; }))
    list.emplace_back(self);
  _tag = tag;
}

void ObjectTag::Unregister() {
  // Looks up _tag rather than tag, which may have changed since the object was listed.
  auto it = objects.find(_tag);
  _tag.clear();
  if (it == objects.end()) return;
  engine::GameObject* self = &gameObject();
  std::erase_if(it->second, [self](const auto& ref) { return !ref || ref.get() == self; });
  if (it->second.empty()) objects.erase(it);
}

void ObjectTag::OnEnable() { Register(); }

void ObjectTag::OnDestroy() { Unregister(); }

}  // namespace chipmerge
