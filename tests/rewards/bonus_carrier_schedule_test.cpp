// The bonus carrier's timetable, step by step, without a frame: each case is the phase that just
// ended, what the game shows, and the step that must follow, with what the step looked at (a gate
// check may start an advertisement load and a draw moves the shared random source, so neither may
// happen when the step does not need it).
#include "rewards/BonusCarrierSchedule.h"

#include <gtest/gtest.h>

#include <string>

namespace chipmerge {
namespace {

using Phase = CarrierPhase;

struct Shown {
  int level = 0;
  bool gateOpen = false;
  bool pressed = false;
  float draw = 0;
};

struct Case {
  const char* name;
  Phase ended;
  Shown shown;
  Phase next;
  double seconds;
  const char* looked;  // what the step asked for, in order
  CarrierTimes times = {};
};

const Case kCases[] = {
    {"the routine begins with a wait", Phase::Start, {9, true, true, 1}, Phase::Warmup, 5, ""},
    {"a young board waits for level 4", Phase::Warmup, {3, true}, Phase::AwaitLevel, 5, "level "},
    {"and looks again every 5 s", Phase::AwaitLevel, {3, true}, Phase::AwaitLevel, 5, "level "},
    {"level 4 opens the first pause, at its shortest", Phase::AwaitLevel, {4}, Phase::Pause, 60,
     "level pressed draw "},
    {"a board past level 4 at its first look, longest pause", Phase::Warmup, {12, false, false, 1},
     Phase::Pause, 72, "level pressed draw "},
    {"a closed gate after the pause waits 5 s", Phase::Pause, {4, false}, Phase::AwaitGate, 5, "gate "},
    {"and is looked at again every 5 s", Phase::AwaitGate, {4, false}, Phase::AwaitGate, 5, "gate "},
    {"an open gate launches a carrier for its crossing", Phase::AwaitGate, {4, true}, Phase::Crossing, 15,
     "gate "},
    {"straight from the pause when the gate is open", Phase::Pause, {4, true}, Phase::Crossing, 15, "gate "},
    {"a carrier left alone: the next pause, the level not looked at again", Phase::Crossing,
     {0, false, false, 0.5f}, Phase::Pause, 66, "pressed draw "},
    {"a pressed carrier: three intervals more", Phase::Crossing, {0, false, true, 0}, Phase::Pause, 240,
     "pressed draw "},
    {"a pressed carrier, longest pause", Phase::Crossing, {0, false, true, 1}, Phase::Pause, 252,
     "pressed draw "},
    {"the scene's own interval", Phase::Crossing, {0, false, true, 0.5f}, Phase::Pause, 30 + 11,
     "pressed draw ", {.intervalTime = 10, .moveTime = 3}},
    {"the scene's own crossing time", Phase::Pause, {4, true}, Phase::Crossing, 3, "gate ",
     {.intervalTime = 10, .moveTime = 3}},
};

TEST(BonusCarrierSchedule, EachPhaseLeadsToTheNextAfterItsWait) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string looked;
    const CarrierLook look{
        .level = [&] { looked += "level "; return c.shown.level; },
        .gateOpen = [&] { looked += "gate "; return c.shown.gateOpen; },
        .pressed = [&] { looked += "pressed "; return c.shown.pressed; },
        .draw = [&] { looked += "draw "; return c.shown.draw; },
    };
    const CarrierStep step = NextCarrierStep(c.ended, c.times, look);
    EXPECT_EQ(step.phase, c.next);
    EXPECT_NEAR(step.seconds, c.seconds, 1e-4);
    EXPECT_EQ(looked, c.looked);
  }
}

}  // namespace
}  // namespace chipmerge
