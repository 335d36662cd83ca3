/*
 * Decides from the phase just ended what the bonus carrier does next and for how long, keeping no
 * state of its own.
 */
#include "rewards/BonusCarrierSchedule.h"

namespace chipmerge {

namespace {

CarrierStep PauseStep(const CarrierTimes& times, const CarrierLook& look) {
  // A pressed carrier (watched or not) earns the player a longer rest from the next one.
  const double rest = look.pressed() ? times.intervalTime * 3.0 : 0.0;
  // With an interval of 60 and a draw of 0.5 the pause is 66 seconds, or 246 after a pressed
  // carrier.
  return {CarrierPhase::Pause, rest + times.intervalTime * (1.0 + 0.2 * look.draw())};
}

}  // namespace

CarrierStep NextCarrierStep(CarrierPhase ended, const CarrierTimes& times, const CarrierLook& look) {
  switch (ended) {
    case CarrierPhase::Start:
      return {CarrierPhase::Warmup, CarrierTimes::kCheckSeconds};
    // A first wait and a re-check end in the same test, so a failed check simply repeats every
    // kCheckSeconds.
    case CarrierPhase::Warmup:
    case CarrierPhase::AwaitLevel:
      if (look.level() < CarrierTimes::kRequiredLevel) return {CarrierPhase::AwaitLevel, CarrierTimes::kCheckSeconds};
      return PauseStep(times, look);
    case CarrierPhase::Pause:
    case CarrierPhase::AwaitGate:
      if (!look.gateOpen()) return {CarrierPhase::AwaitGate, CarrierTimes::kCheckSeconds};
      return {CarrierPhase::Crossing, times.moveTime};
    case CarrierPhase::Crossing:
      return PauseStep(times, look);
  }
  return {CarrierPhase::Warmup, CarrierTimes::kCheckSeconds};
}

}  // namespace chipmerge
