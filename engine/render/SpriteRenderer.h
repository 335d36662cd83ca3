#pragma once
// Things cameras draw in the world. Draw order across the renderers one camera sees: sortingOrder
// (lower first), then z (greater z is further away, so it is drawn first), then creation order.
#include <cstdint>
#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class DrawContext;
struct Sprite;

class WorldRenderer : public Component {
 public:
  WorldRenderer();
  ~WorldRenderer() override;

  int sortingOrder = 0;

  // Draws through the camera; the context maps world points to the frame.
  virtual void Draw(DrawContext& context, const Camera& camera) = 0;
  // Conservative world bounds for culling; an empty rect means "always draw".
  virtual Rect WorldBounds() const { return {}; }

  uint64_t creationIndex() const { return serial_; }
  // Active, enabled renderers in creation order.
  static const std::vector<WorldRenderer*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t serial_;
};

class SpriteRenderer : public WorldRenderer, public ColorTarget {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Component& ColorComponent() override { return *this; }

  void Draw(DrawContext& context, const Camera& camera) override;
  Rect WorldBounds() const override;
};

}  // namespace engine
