#pragma once
// Makes its template under `parent` when enabled (once, until it is forgotten), optionally
// stretched over the whole screen, and destroys it again when disabled if asked to.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
struct Template;
}

namespace chipmerge {

class MyInstanciatePrefab : public engine::Component {
 public:
  const engine::Template* prefab = nullptr;
  engine::Transform* parent = nullptr;  // its own transform when none
  bool destroyOnDisable = false;
  bool isFillEntireScreen = false;
  engine::Ref<engine::GameObject> instanciatedGo;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace chipmerge
