#pragma once
// Small helpers over the object tree.
#include <vector>

#include "engine/core/Object.h"

namespace chipmerge {

class MyUtils {
 public:
  // Appends every T on the transform's descendants (not on the transform itself), inactive ones
  // included, depth first in child order.
  template <class T>
  static void FindComponentInChildAllRecursively(const engine::Transform& transform, std::vector<T*>& list) {
    for (engine::Transform* child : transform.children()) {
      for (T* component : child->gameObject().template GetComponents<T>()) list.push_back(component);
      FindComponentInChildAllRecursively(*child, list);
    }
  }
};

}  // namespace chipmerge
