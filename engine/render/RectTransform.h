#pragma once
// The rectangle of an interface element, laid out inside its parent's rectangle by anchors and a pivot.
//
// Units are canvas units; for an overlay canvas they are screen points (logical pixels, origin
// bottom-left, y up), so WorldRect() of an element is its rectangle on the screen.
//
// Layout: the anchors are normalized points of the parent's rectangle (0,0 its bottom-left, 1,1 its
// top-right). The element's size is the anchored span plus sizeDelta (with anchorMin == anchorMax the
// size is sizeDelta). The pivot is a normalized point of the element itself; it sits at the anchor
// reference point (the anchor box interpolated by the pivot) plus anchoredPosition.
//
// The RectTransform of a root canvas is the screen: (0, 0, 720, 1280), pivot in the middle.
//
// The object's Transform carries the element's position: the layout writes localPosition, and a move
// of the Transform made by anyone else (a tween, a drag) is adopted into anchoredPosition the next
// time the element is read, so both views always agree.
#include "engine/core/Object.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  // Corners relative to the anchors (Unity's offsetMin/offsetMax): with stretched anchors these are
  // the margins to the parent's edges (offsetMax negative inwards).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // Anchors to the whole parent with no margins.
  void Stretch();
  // Point anchor at a normalized parent point, pivot there too, with the given size and offset.
  void Place(Vec2 anchorAndPivot, Vec2 size, Vec2 position = {});

  // The element's rectangle in its own local space: the pivot is at 0,0.
  Rect rect() const;
  Vec2 size() const;
  // The rectangle in canvas units (screen points for an overlay canvas); rotated elements give the
  // bounding box of their corners.
  Rect WorldRect() const;
  // Corners in canvas units: bottom-left, bottom-right, top-right, top-left (rotation and scale applied).
  void GetWorldCorners(Vec2 out[4]) const;

  // A screen point in the element's local space (pivot at 0,0), and back.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // The parent's RectTransform, or null at the root of an interface tree.
  RectTransform* parentRect() const;
  // The canvas this element belongs to (the nearest on the way up, itself included).
  Canvas* canvas() const;

  // Brings the Transform's localPosition in step with the layout (adopting an outside move first).
  // Reading any position does this; the renderer also does it for every element before drawing.
  void Refresh() const;

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

 private:
  bool IsScreenRoot() const;     // the RectTransform of a root canvas: always the whole screen
  void KnowLinks() const;        // parentRect_ and screenRoot_ as the tree is now
  Vec2 AnchorReference() const;  // where the pivot sits when anchoredPosition is zero, in parent space
  void Write() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 written_{};       // the localPosition the layout wrote last
  mutable bool hasWritten_ = false;
  // Every read of a rectangle asks for the parent's and whether this is a canvas's root; both change
  // only with the tree (the engine's hierarchyVersion).
  mutable RectTransform* parentRect_ = nullptr;
  mutable bool screenRoot_ = false;
  mutable uint64_t linksAt_ = 0;  // the hierarchyVersion they were found at
  mutable bool linksKnown_ = false;
};

}  // namespace engine
