/*
 * Turns a whole-number draw into an easing curve: Draw supplies the number and OfDraw does the
 * mapping, so a caller with its own generator can go to OfDraw directly.
 */
#include "effects/RandomEase.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace chipmerge {

using engine::Ease;

const std::vector<Ease> RandomEase::kFlightCurves{
    Ease::InOutSine, Ease::OutSine, Ease::InSine, Ease::InOutQuad,  Ease::OutQuad,
    Ease::InQuad,    Ease::InOutCubic, Ease::OutCubic, Ease::InCubic, Ease::InOutQuart,
};

// OfDraw casts these draws without a table, so renumbering either end of the range has to stop the
// build.
static_assert(static_cast<int>(Ease::InQuad) == 5 && static_cast<int>(Ease::InOutFlash) == 35,
              "OfDraw maps draws 5..35 straight onto the curves");

Ease RandomEase::OfDraw(int r) {
  r = std::clamp(r, 0, 35);
  // The curves follow the engine's enumeration from Linear on, with in-out sine drawn twice.
  if (r <= 3) return static_cast<Ease>(static_cast<int>(Ease::Linear) + r);
  if (r == 4) return Ease::InOutSine;
  return static_cast<Ease>(r);
}

// 36 is the exclusive end, which keeps r within 0..35.
Ease RandomEase::Draw() { return OfDraw(engine::Random::Range(0, 36)); }

}  // namespace chipmerge
