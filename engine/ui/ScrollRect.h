#pragma once
// A scroll view: content larger than its viewport, moved by dragging, by the wheel, or by code.
// A released drag keeps its speed and slows down (inertia); content pulled past its edges springs
// back (elastic) or stops at them (clamped). The viewport clips its content when it carries a
// RectMask2D, which the scene adds alongside.
//
// The content's position is read from its RectTransform every frame, so anyone may move it (a tween,
// JumpTo of a list); onValueChanged reports every change of the normalized position.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // null: the scroll view's own rectangle
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;           // seconds the spring takes to bring the content back
  bool inertia = true;
  float decelerationRate = 0.135f;   // share of the speed kept after one second
  float scrollSensitivity = 60;      // screen points per wheel step
  Vec2 velocity;                     // screen points per second
  Notification<Vec2> onValueChanged;  // the normalized position

  // 0 at the left / bottom end, 1 at the right / top end of the content.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);

  void StopMovement() { velocity = {}; }
  bool dragging() const { return dragging_; }
  // Moves the content by screen points along the enabled axes (as a finger would, without the spring).
  void MoveContent(Vec2 delta);

  RectTransform& viewRect() const;
  Rect viewBounds() const;
  Rect contentBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 anchored);
  // How far the content must move (along the enabled axes) to sit inside its limits, after a move by delta.
  Vec2 Offset(Vec2 delta) const;
  void Notify();

  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
  Vec2 lastNotified_{-1e30f, -1e30f};
};

}  // namespace engine
