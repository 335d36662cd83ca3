#pragma once
// The handle of a routine someone keeps: it stops the routine when it goes (or is assigned another
// one) and tells whether the routine is still running or has run to its end.
//
//   RoutineHandle blink_;
//   blink_ = StartHeldRoutine(Blink());   // stops the blink before, if one runs
//   if (!blink_.Running()) ...
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Engine;
using RoutineId = uint64_t;

// Shared by the engine's record of a routine and its handle; the engine marks its end.
struct RoutineStatus {
  Engine* engine = nullptr;
  RoutineId id = 0;
  bool ended = false;     // stopped, finished, or its owner was disabled or destroyed
  bool finished = false;  // ran to its end
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}
  RoutineHandle(const RoutineHandle&) = delete;
  RoutineHandle& operator=(const RoutineHandle&) = delete;
  RoutineHandle(RoutineHandle&& o) noexcept : status_(std::move(o.status_)) {}
  RoutineHandle& operator=(RoutineHandle&& o) noexcept {
    if (this != &o) {
      Stop();
      status_ = std::move(o.status_);
    }
    return *this;
  }
  ~RoutineHandle() { Stop(); }

  // Ends the routine now; a routine stopping itself ends when it next suspends.
  void Stop();
  bool Running() const { return status_ && !status_->ended; }
  bool Finished() const { return status_ && status_->finished; }
  // Which routine it holds (0 for none): tells a restarted routine from the one before.
  RoutineId id() const { return status_ ? status_->id : 0; }

 private:
  std::shared_ptr<RoutineStatus> status_;
};

}  // namespace engine
