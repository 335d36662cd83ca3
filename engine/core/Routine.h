#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine's frame loop.
//
//   Routine Blink() {
//     while (true) { co_await WaitForSeconds(0.5f); Toggle(); }
//   }
//   StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait. Stopping it (or disabling or destroying its
// owner) destroys the coroutine frame, so nothing of it runs again.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, GameSeconds, UnscaledSeconds, NextFrame, EndOfFrame, Until, While, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double deadline = 0;       // game or unscaled time, by kind
  long long sinceFrame = 0;  // frame during which the wait began
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<promise_type> child;  // the routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting another routine runs it as part of this one, until it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
  bool await_suspend(Handle parent);
  void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace routine_detail {
// Filled in by the engine: the current times the waits measure against.
double GameTime();
double UnscaledTime();
long long FrameCount();
// Runs a just-awaited child routine up to its first wait (or its end).
void RunChild(Routine::Handle child);
}  // namespace routine_detail

struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled; stands still at time scale 0).
struct WaitForSeconds : WaitAwaiterBase {
  explicit WaitForSeconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::GameSeconds, routine_detail::GameTime() + seconds_, routine_detail::FrameCount(), {}};
  }
  double seconds_;
};

// Waits this many seconds of unscaled time (goes on at time scale 0).
struct WaitForSecondsRealtime : WaitAwaiterBase {
  explicit WaitForSecondsRealtime(double seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::UnscaledSeconds, routine_detail::UnscaledTime() + seconds_,
                        routine_detail::FrameCount(), {}};
  }
  double seconds_;
};

struct NextFrame : WaitAwaiterBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::NextFrame, 0, routine_detail::FrameCount(), {}};
  }
};

// Resumes after everything of this frame has run and been drawn.
struct EndOfFrame : WaitAwaiterBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::EndOfFrame, 0, routine_detail::FrameCount(), {}};
  }
};

// Resumes on the first frame the condition holds (checked once per frame).
struct WaitUntil : WaitAwaiterBase {
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = {WaitKind::Until, 0, routine_detail::FrameCount(), std::move(condition_)};
  }
  std::function<bool()> condition_;
};

// Resumes on the first frame the condition no longer holds.
struct WaitWhile : WaitAwaiterBase {
  explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const { return !condition_(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = {WaitKind::While, 0, routine_detail::FrameCount(), std::move(condition_)};
  }
  std::function<bool()> condition_;
};

inline bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  parent.promise().wait = {WaitKind::Child, 0, routine_detail::FrameCount(), {}};
  parent.promise().child = child.handle_;
  routine_detail::RunChild(child.handle_);
  if (child.handle_.done()) {
    parent.promise().child = {};
    parent.promise().wait = {};
    return false;  // ended without waiting: the parent goes straight on
  }
  return true;
}

inline void Routine::ChildAwaiter::await_resume() {
  if (child.handle_ && child.handle_.done() && child.handle_.promise().error)
    std::rethrow_exception(child.handle_.promise().error);
}

}  // namespace engine
