/*
 * Keeps a graphic's tint and sprite in step with the pointer and the interactable flags. Pointer
 * events set inside_ and down_ and call Evaluate, which asks Wanted for a state and calls Show
 * when it is not the one on display. Show picks the look, and Write puts the tint on the graphic,
 * at once or through a fade that LateUpdate advances. LateUpdate also evaluates again, since flags
 * can change without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Graphic* Selectable::targetGraphic() const { return target_.get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Before the first Write, base_ does not hold this graphic's colour, so there is nothing to give
  // back.
  if (Graphic* old = target_.get(); old && old != graphic && hasWritten_) {
    old->color = base_;  // give the old graphic its own colour back
    if (auto* image = dynamic_cast<Image*>(old)) image->sprite = baseSprite_;
  }
  target_ = graphic;
  hasWritten_ = false;
  if (isActiveAndEnabled()) Evaluate(true);
}

const std::vector<const CanvasGroup*>& Selectable::GroupsAbove() const {
  const uint64_t lineage = gameObject().lineageStamp();
  if (groupsKnown_ && groupsHierarchy_ == lineage) return groups_;
  groups_.clear();
  // The walk starts at this object's own transform, so a group on the selectable itself counts
  // too.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) groups_.push_back(g);
  groupsHierarchy_ = lineage;
  groupsKnown_ = true;
  return groups_;
}

// As CanvasGroup::InteractableOf, without searching the tree every time.
bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const CanvasGroup* g : GroupsAbove())
    if (g->enabled() && !g->interactable) return false;
  return true;
}

void Selectable::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Evaluate(true); }

void Selectable::OnDisable() {
  inside_ = down_ = false;
  fading_ = false;
  if (Graphic* g = target_.get(); g && hasWritten_) {
    // White multiplies to base_ unchanged. Clearing shown_ below makes the next look after
    // enabling appear without a fade.
    Write(Color::White());  // back to the graphic's own look
    if (auto* image = dynamic_cast<Image*>(g)) image->sprite = baseSprite_;
  }
  shown_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  down_ = true;
  Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared even when not interactable, so a release while disabled does not leave the press
  // stuck.
  down_ = false;
  Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  inside_ = false;
  Evaluate(false);
}

// The order matters: Disabled beats any pointer state. A press dragged off the object shows Normal
// but keeps down_, so coming back shows Pressed again.
Selectable::State Selectable::Wanted() const {
  if (!IsInteractable()) return State::Disabled;
  if (down_ && inside_) return State::Pressed;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::Evaluate(bool instant) {
  const State wanted = Wanted();
  if (shown_ && wanted == state_) return;
  Show(wanted, instant || !shown_);
}

void Selectable::Show(State state, bool instant) {
  state_ = state;
  shown_ = true;
  Graphic* g = target_.get();
  if (!g) return;
  Color tint = colors.normalColor;
  const Sprite* sprite = nullptr;
  switch (state) {
    case State::Normal: break;
    case State::Highlighted: tint = colors.highlightedColor; sprite = spriteState.highlightedSprite; break;
    case State::Pressed: tint = colors.pressedColor; sprite = spriteState.pressedSprite; break;
    case State::Disabled: tint = colors.disabledColor; sprite = spriteState.disabledSprite; break;
  }
  if (auto* image = dynamic_cast<Image*>(g)) {
    // Without this check, a sprite swapped in for a state would be taken for the image's own.
    if (image->sprite != writtenSprite_) baseSprite_ = image->sprite;  // set by someone else
    image->sprite = sprite ? sprite : baseSprite_;
    writtenSprite_ = image->sprite;
  }
  if (instant || colors.fadeDuration <= 0) {
    fading_ = false;
    Write(tint);
  } else {
    // Starts from the tint last written, so an interrupted fade goes on without a jump: halfway
    // from 1 to 0.78 it turns back from 0.89.
    fadeFrom_ = tint_;
    fadeTo_ = tint;
    fadeTime_ = 0;
    fading_ = true;
  }
}

void Selectable::Write(Color tint) {
  Graphic* g = target_.get();
  tint_ = tint;
  if (!g) return;
  // The base must not be read from our own output, or tints would pile up: 0.5 under 0.78 gives
  // 0.39, and the next tint must again multiply 0.5.
  if (!hasWritten_ || !(g->color == written_)) base_ = g->color;  // its own colour, or a new one
  g->color = Multiply(base_, tint);
  written_ = g->color;
  hasWritten_ = true;
}

void Selectable::LateUpdate() {
  Evaluate(false);  // the interactable flag or a canvas group may have changed
  if (!fading_) return;
  fadeTime_ += gameObject().engine().time().unscaledDeltaTime;
  const float t = Clamp01(fadeTime_ / colors.fadeDuration);
  Write(Color::Lerp(fadeFrom_, fadeTo_, t));
  if (t >= 1) fading_ = false;
}

}  // namespace engine
