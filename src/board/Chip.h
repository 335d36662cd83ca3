#pragma once
// A chip on the board, made from the chip template (MyGameAssistant::GetChip) and destroyed when it
// leaves the board. A chip may arrive packed in a box, which opens by itself after 8 seconds or at
// once when tapped (UnPacking); a packed chip cannot be picked up.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/IAnimated.h"
#include "ui/ISounded.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace chipmerge {

class ContentAnimator;
class ContentSound;
class Slot;

class Chip : public engine::Component, public IAnimated, public ISounded {
 public:
  static constexpr float kPackingSeconds = 8;  // a box opens by itself after this long
  static constexpr float kShakeSeconds = 1;    // the box shakes, then opens
  static constexpr float kOpenSeconds = 1;     // the opening effect shows this long

  engine::GameObject* mGo = nullptr;
  engine::Transform* mTrans = nullptr;
  engine::GameObject* openEffectGo = nullptr;  // shown by the "open" clip
  engine::Transform* root = nullptr;           // the picture; the "Shake" clip moves it
  engine::TextRenderer* levelLbl = nullptr;    // optional: the level number as text
  Slot* slot = nullptr;                        // the slot that holds the chip
  engine::GameObject* packingGo = nullptr;     // the box over a packed chip
  engine::SpriteRenderer* packingImage = nullptr;
  engine::SpriteRenderer* chipImage = nullptr;
  ContentAnimator* cAni = nullptr;
  ContentSound* sound = nullptr;
  engine::RoutineHandle cUnPacking;  // the opening routine

  std::vector<std::string> GetAnimationNames() const override { return {"Merge", "Shake", "open"}; }
  std::vector<std::string> GetSoundNames() const override { return {"open"}; }

  int level() const { return _level_; }
  // Shows the number in levelLbl and the catalogue's picture of that level.
  void SetLevel(int value);
  // The chip is still in its box.
  bool isPacking() const { return _isPacking; }

  void SetPacking(bool packing);
  // A tap on a packed chip: opens the box now (unless it is opening already).
  void UnPacking();
  void MergeAnimation();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine PackingTimer();
  engine::Routine Opening();
  void ResetRoot();
  int _level_ = 1;
  bool _isPacking = false;
};

}  // namespace chipmerge
