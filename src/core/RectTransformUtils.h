#pragma once
// Stretching an interface element over its whole parent (full-screen pages, tutorial blockers).
namespace engine {
class GameObject;
class Transform;
class RectTransform;
}  // namespace engine

namespace chipmerge {

class RectTransformUtils {
 public:
  // Anchors (0, 0)..(1, 1) with no size offset and no position offset, so the element covers its
  // parent. False (and nothing changed) when the target is absent or is not an interface element.
  static bool RectTransFillEntireScreen(engine::RectTransform* target);
  static bool RectTransFillEntireScreen(engine::Transform* target);
  static bool RectTransFillEntireScreen(engine::GameObject* target);
};

}  // namespace chipmerge
