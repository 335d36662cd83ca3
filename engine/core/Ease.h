#pragma once
// Easing curves: how a tween's progress (0..1 in time) maps to progress in value.
#include <optional>
#include <string_view>

namespace engine {

// The order is fixed: the game draws curves from this list by index.
enum class Ease {
  Unset,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;
// The usual Back overshoot (10% past the end); also the default of Evaluate's shape parameter.
constexpr float kBackOvershoot = 1.70158f;
// What Unset means: the tweens' default curve.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Value of the curve at time t (clamped to 0..1). Every curve is exactly 0 at t = 0 and exactly 1
// at t = 1, except the flash curves with an even number of flashes, which end at 0.
//
// overshootOrAmplitude:
//   Back    - how far the curve swings past its ends (kBackOvershoot gives the familiar ~10%).
//   Elastic - amplitude of the oscillation (values below 1 count as 1).
//   Flash   - the number of flashes: its whole part, at least 1. The default (1.70158) therefore
//             means one flash, so a flash curve left at its defaults still arrives at the end value.
//             The value runs 0 -> 1 -> 0 -> 1 ..., one leg per flash: an odd count ends at 1 (the end
//             value), an even count back at 0 (the start value).
// period:
//   Elastic - length of one oscillation in normalized time; 0 (or less) picks 0.3 (0.45 for InOut).
//   Flash   - decay of the flashes, clamped to -1..1. 0: every flash reaches full strength.
//             Above 0: the flashes fade towards the end value (at 1 the last ones barely move).
//             Below 0: the early flashes are weak and grow to full strength by the end.
// The flash curves differ in pacing: Flash keeps an even beat, InFlash speeds up, OutFlash
// slows down, InOutFlash speeds up then slows down.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kBackOvershoot, float period = 0);

// The value Evaluate gives at t = 1 (1 for every curve but an even number of flashes).
float EndValue(Ease ease, float overshootOrAmplitude = kBackOvershoot);

// "Linear", "InSine", ... as written in the enumeration; "?" for a value outside it.
const char* Name(Ease ease);
// The curve named exactly as Name gives it, for data files; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
