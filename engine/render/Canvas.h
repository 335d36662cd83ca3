#pragma once
// The root of an interface tree. An overlay canvas covers the logical screen: its units are screen
// points (720 x 1280, origin bottom-left), and its RectTransform is kept at exactly that rectangle.
//
// Canvases draw after every camera, in sortingOrder (lower first; equal orders by creation). Inside a
// canvas, graphics draw in hierarchy order: a parent before its children, siblings in order. A canvas
// nested inside another is a canvas of its own: its subtree draws with it, by its own sortingOrder.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class DrawContext;
class Graphic;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;

  // Active, enabled canvases in draw order.
  static std::vector<Canvas*> All();

  // The active, enabled graphics of this canvas in draw order (the first is drawn first, so the last
  // one hit is the top-most). Graphics of nested canvases are theirs, not this one's. The list is
  // kept until the canvas's own tree or activation in it changes, and stays valid until then.
  const std::vector<Graphic*>& GraphicsInDrawOrder() const;

  RectTransform& rectTransform() const;
  // Brings every RectTransform of the tree in step with the layout, parents first.
  void UpdateLayout() const;
  // Draws the canvas's graphics in order, with the alpha of canvas groups and the clip of masks.
  void Draw(DrawContext& context) const;

  uint64_t creationIndex() const { return serial_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t serial_;
  // The canvas's tree in preorder, whatever is active: one node per object, with the end of its
  // subtree and its graphics (a slice of treeGraphics_). Made again when that tree changes, keeping
  // the nodes of every subtree that did not change since; the active graphics (graphics_) are picked
  // from it again, skipping inactive subtrees and enabled nested canvases, when activation inside it
  // changes.
  struct TreeNode {
    const GameObject* object;
    const Canvas* nested;  // a canvas of its own on this object (not the root)
    uint32_t end;          // one past the last node of the subtree
    uint32_t graphicsBegin, graphicsEnd;
  };
  void CollectTree(const GameObject& object, const std::vector<TreeNode>& old, const std::vector<Graphic*>& oldGraphics,
                   uint32_t oldIndex) const;
  mutable std::vector<TreeNode> tree_, oldTree_;  // the old one is kept only for its storage
  mutable std::vector<Graphic*> treeGraphics_, oldTreeGraphics_;
  mutable std::vector<Graphic*> graphics_;
  mutable uint64_t treeHierarchy_ = 0, graphicsHierarchy_ = 0, graphicsActivation_ = 0;  // versions they were made at
  mutable bool graphicsKnown_ = false;
};

// Fades and blocks a whole subtree: the alpha multiplies every graphic below it; a group that is not
// interactable or does not block raycasts makes its subtree ignore the pointer.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the alphas of the enabled groups on the way up from the object (itself included).
  static float AlphaOf(const GameObject& object);
  // False when an enabled group on the way up is not interactable / does not block raycasts.
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);
};

// Clips the graphics of its subtree to its own rectangle (scroll views use it); nested masks intersect.
class RectMask2D : public Component {
 public:
  // The intersection of the enabled masks above the object (its own included), in screen points.
  // False when no mask applies.
  static bool ClipOf(const GameObject& object, Rect& clip);
};

}  // namespace engine
