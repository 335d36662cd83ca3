#pragma once
// Brings an item of a scroll list into the middle of its view: the content moves by the distance
// from the item to the view's centre (along y, or x with isHorizentalMove) over `_AnimTime`; the
// list's own spring keeps it within its ends. A request while a move runs is ignored.
// ScrollRectEnsureItem asks it for its own row when the row's button is pressed.
#include "engine/core/Object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace chipmerge {

class ContentSound;

class ScrollRectEnsureVisible : public engine::Component {
 public:
  float _AnimTime = 0.15f;
  bool isHorizentalMove = false;
  engine::Transform* centerPos = nullptr;  // the view's centre; its own transform when none
  engine::RectTransform* mContent = nullptr;
  ContentSound* sound = nullptr;  // plays "UIButton" at a move; found on the object when not set
  bool isTweening = false;

  void CenterOnItem(engine::Transform& target);

 protected:
  void Awake() override;
};

class ScrollRectEnsureItem : public engine::Component {
 public:
  ScrollRectEnsureVisible* srv = nullptr;  // the nearest one above when not set
  engine::Transform* rt = nullptr;          // its own transform when not set
  engine::Button* btn = nullptr;            // the one on its object when not set

  void CenterOnItem();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace chipmerge
