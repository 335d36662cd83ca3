#pragma once
// Every call the engine makes into game code (lifecycle steps, systems' frame steps, interface
// handlers, contact handlers, animation events, tween callbacks, routines, scene builders and the
// engine's own notifications) goes through Guard: a failure is logged with what was called and the
// frame goes on, so one broken handler never ends the game.
//
//   Guard("the scene builder of 'Main'", [&] { def.build(*this); });
//   Guard([&] { return DescribeStep(c, "Update"); }, [&] { c.Update(); });  // text made only on failure
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Logs the exception being handled (call it inside a catch block) as an error: "<what> failed: <reason>".
void LogCallFailure(std::string_view what) noexcept;

// Calls call(); an exception it throws is logged and swallowed. True when the call returned.
// `what` is the text naming the call, or a function returning it (called only on failure).
template <class What, class Call>
bool Guard(const What& what, Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    if constexpr (std::is_invocable_v<const What&>) {
      std::string text;
      try {
        text = what();
      } catch (...) {
        text = "a call";
      }
      LogCallFailure(text);
    } else {
      LogCallFailure(what);
    }
    return false;
  }
}

}  // namespace engine
