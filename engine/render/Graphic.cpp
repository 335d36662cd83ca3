/*
 * Answers pointer hits for drawn elements: the point must lie in the element's own rectangle
 * first, and then inside the clip RectMask2D reports for the object, if it reports one.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vec2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
  Rect clip;
  if (RectMask2D::ClipOf(gameObject(), clip) && !clip.Contains(screenPoint)) return false;
  return true;
}

}  // namespace engine
