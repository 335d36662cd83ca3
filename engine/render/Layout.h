#pragma once
// Small helpers for building interface trees in code, the way screens are drawn up: each element placed
// by its top-left corner inside its parent, with y growing downwards as on a screenshot.
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RectTransform.h"

namespace engine::layout {

// A new active child object of parent.
inline GameObject& Child(GameObject& parent, const std::string& name) {
  return parent.engine().CreateObject(name, &parent.transform());
}

// Places the element at (x, y) from its parent's top-left corner, w × h in size.
inline RectTransform& At(GameObject& object, float x, float y, float w, float h) {
  RectTransform& rt = RectTransform::Of(object);
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetSizeDelta({w, h});
  rt.SetAnchoredPosition({x, -y});
  return rt;
}

// The same on whole pixels: sliced images show seams at fractional edges.
inline RectTransform& AtWholePixels(GameObject& object, float x, float y, float w, float h) {
  return At(object, std::round(x), std::round(y), std::round(w), std::round(h));
}

}  // namespace engine::layout
