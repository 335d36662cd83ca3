#pragma once
// A pooled burst: its pieces (the object's direct children) fly out from the middle, evenly round
// it, growing or shrinking and maybe turning; a glow (the first child, when the burst has one) stays
// in the middle and swells. It plays each time the pool hands it out, so a caller only places it,
// and goes back to the pool when done.
//
//   MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, kBurst).SetPosition(where);
//
// A ContentSound on the object plays its sound "Burst" as the burst starts.
// Its look is in the parameters: a collected carrier's sparkles grow and turn while the whole burst
// fades (a CanvasGroup on the object fades out over the second half), the trash's sparks shrink as
// they fly, a bonus cell's ring of light swells and fades on its own.
#include "effects/MyIEffect.h"
#include "engine/core/Ease.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class BurstEffect : public MyIEffect {
 public:
  struct Scaling {
    float from = 0.3f;
    float to = 1.2f;
    engine::Ease ease = engine::Ease::OutQuad;
  };

  float duration = 0.7f;   // seconds of one burst
  float distance = 110;    // how far the pieces fly, in canvas units
  float oddDistance = -1;  // how far every second piece flies; below 0, as far as the others
  float startAngle = 0;    // radians of the first piece's way out
  float turn = 90;         // degrees the pieces turn while they fly, every second one the other way
  Scaling pieces;

  bool glow = false;      // the first child is a glow in the middle, not a piece
  Scaling glowScaling;    // the glow's own growth ...
  float glowShare = 1;    // ... over this share of the duration
  bool fadeGlow = false;  // the glow's picture fades out from its own alpha, over the same time

 bool IsComplete() override { return done_; }
  void Launch() override { StartRoutine(Run()); }
  void BeforeLauch() override { done_ = false; }

 protected:
  // Handed out by the pool: it plays.
  void OnEnable() override;

 private:
  engine::Routine Run();
  float glowAlpha_ = -1;  // the glow picture's alpha as built
  bool done_ = false;
};

}  // namespace chipmerge
