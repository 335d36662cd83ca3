#pragma once
// The bonus carrier's timetable as one plain step function, so its rhythm is checked without
// minutes of frames. The carrier's routine asks it, after each wait, what comes next and how long
// that waits. What the game shows is looked at only when the step needs it: the gate check may start
// an advertisement load and the pause draws from the shared random source.
//
//   Start → Warmup (5 s) → AwaitLevel (every 5 s while the highest chip level is below 4)
//         → Pause (intervalTime … 1.2 × intervalTime, after a pressed carrier 3 × intervalTime more)
//         → AwaitGate (every 5 s while popups, an advertisement or the tutorial hold it back)
//         → Crossing (moveTime) → Pause …      (the level is never looked at again)
#include <functional>

namespace chipmerge {

enum class CarrierPhase { Start, Warmup, AwaitLevel, Pause, AwaitGate, Crossing };

struct CarrierStep {
  CarrierPhase phase;  // what the routine does now: wait, or launch a carrier and wait for its crossing
  double seconds;
};

struct CarrierTimes {
  static constexpr int kRequiredLevel = 4;    // below this highest chip level no carrier comes
  static constexpr double kCheckSeconds = 5;  // first wait, and the level and gate re-checks
  float intervalTime = 60;
  float moveTime = 15;
};

struct CarrierLook {
  std::function<int()> level;      // the highest chip level reached
  std::function<bool()> gateOpen;  // popups allowed, an advertisement ready, no tutorial step
  std::function<bool()> pressed;   // the player pressed the last carrier
  std::function<float()> draw;     // a random number in [0, 1]
};

CarrierStep NextCarrierStep(CarrierPhase ended, const CarrierTimes& times, const CarrierLook& look);

}  // namespace chipmerge
