#pragma once
// The curves flying icons take: the flight draws one of a short list, the scatter before it any
// curve. MyGameAssistant offers the same draws to the rest of the game.
//
//   tween.SetEase(RandomEase::Draw());
#include <vector>

#include "engine/core/Ease.h"

namespace chipmerge {

struct RandomEase {
  // The curves a flight picks from.
  static const std::vector<engine::Ease> kFlightCurves;

  // A random curve: r uniform in 0..35 through OfDraw.
  static engine::Ease Draw();
  // r = 0, 1, 2: linear, in sine, out sine; 3 and 4: in-out sine; 5..35 the curves from in quad to
  // in-out flash in their standard order. Never Unset; r outside 0..35 is clamped.
  static engine::Ease OfDraw(int r);
};

}  // namespace chipmerge
