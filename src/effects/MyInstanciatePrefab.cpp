/*
 * Keeps at most one remembered instance of a template: enabling creates it, and disabling forgets
 * it, destroying it first only when asked to.
 */
#include "effects/MyInstanciatePrefab.h"

#include "effects/IEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/RectTransform.h"

namespace chipmerge {

void MyInstanciatePrefab::OnEnable() {
  if (!prefab || instanciatedGo) return;
  engine::GameObject& made = gameObject().engine().Instantiate(*prefab, parent ? parent : &transform());
  ResetEffectTransform(made.transform());
  if (isFillEntireScreen)
    if (auto* rect = made.GetComponent<engine::RectTransform>()) rect->Stretch();
  instanciatedGo = &made;
}

void MyInstanciatePrefab::OnDisable() {
  engine::GameObject* made = instanciatedGo.get();
  // The instance may already have been destroyed elsewhere, hence the test before Destroy.
  if (destroyOnDisable && made && !made->IsDestroyed()) gameObject().engine().Destroy(*made);
  // Forgetting it lets the next enable create a new instance, even when the old one was kept.
  instanciatedGo = nullptr;
}

}  // namespace chipmerge
