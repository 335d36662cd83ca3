#pragma once
// Frame time as the game reads it, and the clocks that drive the frame loop.
#include <chrono>
#include <memory>

namespace engine {

struct Time {
  double time = 0;                // game seconds since start (scaled)
  double unscaledTime = 0;        // seconds since start, ignoring the time scale
  float deltaTime = 0;            // game seconds of this frame
  float unscaledDeltaTime = 0;    // seconds of this frame, ignoring the time scale
  float timeScale = 1;            // 0 stops game time; unscaled time goes on
  float maximumDeltaTime = 1.f / 3.f;  // a longer frame counts as this long in game time
  float fixedDeltaTime = 1.f / 60.f;   // the physics step
  float fixedTime = 0;
  long long frameCount = 0;       // frames begun so far
  bool inFixedStep = false;
};

// Says how much time passed since the previous frame.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds since the previous call (the first call measures from construction).
  virtual double NextFrameDelta() = 0;
  // True when frames should be paced to real time (a window), false to run as fast as possible.
  virtual bool RealTime() const = 0;
};

// Wall-clock time between frames.
class RealFrameClock final : public FrameClock {
 public:
  RealFrameClock() : last_(std::chrono::steady_clock::now()) {}
  double NextFrameDelta() override {
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
  }
  bool RealTime() const override { return true; }

 private:
  std::chrono::steady_clock::time_point last_;
};

// Every frame lasts exactly one step: headless runs and tests are repeatable and run flat out.
class FixedStepClock final : public FrameClock {
 public:
  explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
  double NextFrameDelta() override { return step_; }
  bool RealTime() const override { return false; }
  double step() const { return step_; }

 private:
  double step_;
};

}  // namespace engine
