#pragma once
// One building model of the buildings window's small scene. A bought building stands (Active), an
// unbought one is hidden (DeActive), and the building of the row in focus blinks: it shows with
// the shared blink material, whose colour runs from white to endColor and back, 1 s each way.
// The blink material is shared by every model, so a model that goes puts it back to white.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace chipmerge {

// The look a model is drawn with: the renderer takes the material's colour every frame.
struct BuildingMaterial {
  engine::Color color = engine::Color::White();
};

class BuildingBlinkEffect : public engine::Component {
 public:
  enum class State { DeActive = 0, Active = 1, Blink = 2 };
  static constexpr float kBlinkSeconds = 1;

  engine::SpriteRenderer* render = nullptr;
  std::shared_ptr<BuildingMaterial> intalMat = std::make_shared<BuildingMaterial>();
  std::shared_ptr<BuildingMaterial> blinkMat;  // shared by the models
  engine::Color endColor = engine::Color::White();
  engine::TweenHandle tween;

  void SetActive(State state);
  State state() const { return state_; }
  // The material the model is drawn with now.
  const BuildingMaterial* material() const { return material_.get(); }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Show(bool visible);
  State state_ = State::DeActive;
  std::shared_ptr<BuildingMaterial> material_;
};

}  // namespace chipmerge
