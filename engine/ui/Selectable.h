#pragma once
// The common part of buttons, toggles and sliders: an interactable flag, and a look per state
// (normal, highlighted under a hovering mouse, pressed, disabled) shown by tinting the target graphic
// and, when sprites are given, swapping the target image's sprite.
//
// The tint multiplies the graphic's own colour, which the selectable remembers; a colour someone else
// sets on the graphic becomes the new own colour the next time the look changes.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class CanvasGroup;
class Graphic;
struct Sprite;

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // seconds of unscaled time
};

struct SpriteState {
  const Sprite* highlightedSprite = nullptr;
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  ColorBlock colors;
  SpriteState spriteState;  // used when the target graphic is an Image

  // The graphic that shows the state; the object's own graphic when none is set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  // Interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  State currentState() const { return state_; }
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Looks at the flags and shows the state they give (fading unless instant).
  void Evaluate(bool instant);

 private:
  State Wanted() const;
  void Show(State state, bool instant);
  void Write(Color tint);

  // The canvas groups on the way up, found again only when its lineage changed (their flags are read
  // every time): every selectable asks each frame.
  const std::vector<const CanvasGroup*>& GroupsAbove() const;
  mutable std::vector<const CanvasGroup*> groups_;
  mutable uint64_t groupsHierarchy_ = 0;  // the lineage stamp they were found at
  mutable bool groupsKnown_ = false;

  Ref<Graphic> target_;
  bool inside_ = false;
  bool down_ = false;
  State state_ = State::Normal;
  bool shown_ = false;  // a state has been shown since enabling
  // The graphic's own colour and sprite, and what the tint last wrote, to notice outside changes.
  Color base_ = Color::White();
  Color written_{};
  bool hasWritten_ = false;
  const Sprite* baseSprite_ = nullptr;
  const Sprite* writtenSprite_ = nullptr;
  // The running fade of the tint.
  Color fadeFrom_ = Color::White(), fadeTo_ = Color::White(), tint_ = Color::White();
  float fadeTime_ = 0;
  bool fading_ = false;
};

}  // namespace engine
