#pragma once
// A registry of scene objects by a tag of our own (several objects may share one tag, and one
// object is listed once per tag). An object joins the list of its `tag` whenever it is enabled and
// leaves it only when destroyed, so a panel switched off is still found.
//
//   engine::GameObject* label = ObjectTag::GetFirst("PowerLbl");
//   std::vector<Label*> labels = ObjectTag::Get<Label>("PowerLbl");
//
// Objects that were never enabled (inactive since their scene was built) join through Initialize().
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class ObjectTag : public engine::Component {
 public:
  std::string tag;   // set in the scene
  std::string _tag;  // the tag this object is listed under now (empty: not listed)

  // Tag -> the objects carrying it, in the order they joined. Entries of freed objects are skipped by
  // every query and dropped by the next one.
  static inline std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> objects;

  // A new list each call; empty for an unknown tag.
  static std::vector<engine::GameObject*> Get(std::string_view tag);
  // The first object that joined, or null.
  static engine::GameObject* GetFirst(std::string_view tag);
  // A uniformly random one (from the game's one random source), or null.
  static engine::GameObject* GetRandom(std::string_view tag);

  // The same over the objects of the tag that have a T, returning that component.
  template <class T> static std::vector<T*> Get(std::string_view tag);
  template <class T> static T* GetFirst(std::string_view tag);
  template <class T> static T* GetRandom(std::string_view tag);

  // Lists every tagged object of the running engine's scene, inactive ones included.
  static void Initialize();

  // Joins the list of `tag` (leaving the one of an earlier, different tag). An empty tag lists nothing.
  void Register();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Unregister();
};

template <class T> std::vector<T*> ObjectTag::Get(std::string_view tag) {
  std::vector<T*> out;
  for (engine::GameObject* object : Get(tag))
    if (T* component = object->GetComponent<T>()) out.push_back(component);
  return out;
}

template <class T> T* ObjectTag::GetFirst(std::string_view tag) {
  for (engine::GameObject* object : Get(tag))
    if (T* component = object->GetComponent<T>()) return component;
  return nullptr;
}

template <class T> T* ObjectTag::GetRandom(std::string_view tag) {
  const std::vector<T*> found = Get<T>(tag);
  if (found.empty()) return nullptr;
  return found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

}  // namespace chipmerge
