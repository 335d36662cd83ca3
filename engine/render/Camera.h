#pragma once
// An orthographic camera. It looks along +z at the world from its Transform's position and shows
// 2 * orthographicSize world units of height across its viewport; the width follows the viewport's
// aspect. Several cameras draw one frame, lower depth first (scenery behind, board, then the rest),
// each drawing the renderers whose layer is in its cullingMask.
//
// Screen points are logical pixels of the 720 x 1280 screen, origin bottom-left, y up. The conversions
// pass z through unchanged, so WorldToScreenPoint and ScreenToWorldPoint round-trip exactly.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;
  Rect viewport{0, 0, 1, 1};       // normalized part of the screen, origin bottom-left
  int depth = 0;
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw objects on layer n
  bool clear = true;               // fill the viewport with backgroundColor before drawing
  Color backgroundColor = Color::Hex(0x1E2230);

  // The viewport in screen points.
  Rect pixelRect() const;
  float aspect() const;
  // Screen points per world unit.
  float pixelsPerUnit() const;
  // The world rectangle the camera sees.
  Rect WorldBounds() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // A ray from the camera's plane through the screen point, along the view direction (+z).
  Ray ScreenPointToRay(Vec2 screen) const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  // The active, enabled camera tagged "MainCamera", or null.
  static Camera* Main();
  // Active, enabled cameras in draw order (depth, then creation).
  static std::vector<Camera*> All();

  uint64_t creationIndex() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t serial_;
};

}  // namespace engine
