/*
 * Turns a tween's linear progress into eased progress, with no state kept between calls. Evaluate
 * settles both ends first, so the formulas below it only see times strictly between 0 and 1 and
 * need not hit the ends exactly. The flash curves first bend time with a power curve, then walk
 * straight legs between turning points. Names are tied to the enumeration purely by position in a
 * table.
 */
#include "engine/core/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float Pow(float base, int exponent) {
  float r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

// In, Out and InOut forms of t^n.
float InPower(float t, int n) { return Pow(t, n); }
// InPower turned around both axes: it starts fast and settles, so t = 0.5 with n = 2 gives 0.75.
float OutPower(float t, int n) { return 1 - Pow(1 - t, n); }
float InOutPower(float t, int n) {
  // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 the left one gives 4 * 0.125 and
  // the right one 1 - 1/2.
  return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

float OutBounce(float t) {
  // n is d squared, so the first arc reaches exactly 1 at t = 1/d. Each later arc is a parabola
  // moved to its own low point and raised so that it touches 1 at its edges: 0.25 + 0.75, 0.0625 +
  // 0.9375, 0.015625 + 0.984375.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic: a decaying sine; the phase shift makes the curve meet its end exactly.
struct ElasticShape {
  float amplitude, period, shift;
};
ElasticShape Elastic(float amplitude, float period, float defaultPeriod) {
  float p = period > 0 ? period : defaultPeriod;
  // Below 1 the asin further down would have no real result. A quarter period is what asin(1)
  // gives.
  if (amplitude < 1) return {1, p, p / 4};
  // Chosen so that amplitude times the sine of the shift is 1. Amplitude 2 gives a shift of p/12
  // and a sine of 0.5, so OutElastic starts at 2 * -0.5 + 1 = 0.
  return {amplitude, p, p / kTwoPi * std::asin(1 / amplitude)};
}

// The cap keeps a huge count within int range before the cast. The default 1.70158 gives 1, and so
// does 0.
int FlashCount(float overshoot) {
  // The whole part; the small slack keeps 2.9999 (a computed 3) from losing a flash.
  return std::max(1, static_cast<int>(std::floor(std::min(overshoot, 1e6f) + 1e-4f)));
}

// Turning point j of n flashes: 0 at the start, then alternately 1 and 0, pulled by the decay.
float FlashPoint(int j, int n, float decay) {
  const float nominal = (j % 2 == 1) ? 1.f : 0.f;
  if (j == 0) return 0;
  if (j == n) return nominal;
  // Positive decay pulls the points towards the end value, more with each leg: 3 flashes at decay
  // 1 turn at 0, 1, 0.667, 1, and 4 flashes at 0, 0.75, 0, 0.25, 0.
  if (decay >= 0) {
    const float end = (n % 2 == 1) ? 1.f : 0.f;
    return end + (nominal - end) * (1 - decay * static_cast<float>(j) / static_cast<float>(n));
  }
  // Negative decay shrinks the early peaks only: 3 flashes at -1 turn at 0, 0.333, 0, 1.
  return nominal * (1 + decay * static_cast<float>(n - j) / static_cast<float>(n));
}

// u is the time after the curve's pacing; the flashes are straight legs between turning points.
float FlashValue(float u, float overshoot, float period) {
  const int n = FlashCount(overshoot);
  const float decay = std::clamp(period, -1.f, 1.f);
  const float pos = u * static_cast<float>(n);
  // u can round up to 1 just before the end; the limit then keeps the last leg, with s = 1,
  // instead of reading a point past n. With 3 flashes and u = 0.5, pos is 1.5: halfway down leg 1.
  const int leg = std::min(static_cast<int>(pos), n - 1);
  const float s = pos - static_cast<float>(leg);
  const float a = FlashPoint(leg, n, decay), b = FlashPoint(leg + 1, n, decay);
  return a + (b - a) * s;
}

// Must follow the order of Ease. A curve added there without a name here leaves a null entry,
// which EaseFromName would then compare against.
constexpr std::array<const char*, kEaseCount> kNames = {
    "Unset",      "Linear",     "InSine",       "OutSine",   "InOutSine",   "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",    "OutCubic",     "InOutCubic", "InQuart",    "OutQuart",  "InOutQuart",
    "InQuint",    "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",     "InOutExpo", "InCirc",
    "OutCirc",    "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",  "OutBack",
    "InOutBack",  "InBounce",   "OutBounce",    "InOutBounce", "Flash",     "InFlash",   "OutFlash",
    "InOutFlash",
};

}  // namespace

float EndValue(Ease ease, float overshootOrAmplitude) {
  switch (ease) {
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      // Only the parity matters, as decay never moves the last turning point: 2 flashes end at 0,
      // 3 at 1.
      return FlashCount(overshootOrAmplitude) % 2 == 1 ? 1.f : 0.f;
    default:
      return 1;
  }
}

float Evaluate(Ease ease, float t, float s, float period) {
  if (!(t > 0)) return 0;  // NaN lands here too
  // Needed for an exact finish: OutExpo's own formula would stop at 1 - 2^-10, about 0.999.
  if (t >= 1) return EndValue(ease, s);
  switch (ease) {
    case Ease::Unset: return Evaluate(kDefaultEase, t, s, period);
    case Ease::Linear: return t;

    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;

    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);

    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;

    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;

    case Ease::InElastic: {
      const auto e = Elastic(s, period, 0.3f);
      // u runs from -1 to 0, so the swing grows towards the end, where the shift makes it exactly
      // 1.
      const float u = t - 1;
      return -(e.amplitude * std::exp2(10 * u) * std::sin((u - e.shift) * kTwoPi / e.period));
    }
    case Ease::OutElastic: {
      const auto e = Elastic(s, period, 0.3f);
      return e.amplitude * std::exp2(-10 * t) * std::sin((t - e.shift) * kTwoPi / e.period) + 1;
    }
    case Ease::InOutElastic: {
      const auto e = Elastic(s, period, 0.45f);
      // Both halves meet at u = 0, where amplitude times wave is -1 and each formula gives 0.5.
      const float u = 2 * t - 1;
      const float wave = std::sin((u - e.shift) * kTwoPi / e.period);
      if (u < 0) return -0.5f * e.amplitude * std::exp2(10 * u) * wave;
      return 0.5f * e.amplitude * std::exp2(-10 * u) * wave + 1;
    }

    // Negative while t < s / (s + 1), about 0.63 for the default s, so callers must accept values
    // outside 0..1.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // Each half is scaled by 1/2, which would also halve the swing. The larger k makes up for
      // it: by default about 2.595, a dip of -0.2 halved to -0.1.
      const float k = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((k + 1) * u - k) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }

    // The other bounces are built from OutBounce by mirroring, and InOutBounce squeezes both into
    // half the time and height.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;

    case Ease::Flash: return FlashValue(t, s, period);
    // Only the time is bent, not the height: with 2 flashes at t = 0.5, Flash is at its peak of 1,
    // while InFlash has u = 0.25 and is still at 0.5.
    case Ease::InFlash: return FlashValue(InPower(t, 2), s, period);
    case Ease::OutFlash: return FlashValue(OutPower(t, 2), s, period);
    case Ease::InOutFlash: return FlashValue(InOutPower(t, 2), s, period);
  }
  return t;  // a value outside the enumeration: no easing
}

const char* Name(Ease ease) {
  const int i = static_cast<int>(ease);
  return (i >= 0 && i < kEaseCount) ? kNames[static_cast<size_t>(i)] : "?";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The match is exact and case-sensitive; "Unset" is accepted, while the "?" from Name finds
  // nothing.
  for (int i = 0; i < kEaseCount; ++i)
    if (name == kNames[static_cast<size_t>(i)]) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
