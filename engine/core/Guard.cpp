#include "engine/core/Guard.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void LogCallFailure(std::string_view what) noexcept {
  try {
    std::string reason = "an exception that is not a std::exception";
    try {
      throw;
    } catch (const std::exception& e) {
      reason = e.what();
    } catch (...) {
    }
    Log::Error(std::string(what) + " failed: " + reason);
  } catch (...) {
    // The log itself failed (out of memory, a subscriber throwing): nothing more can be said.
  }
}

}  // namespace engine
