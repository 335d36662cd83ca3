// Game tests describe the game as its binary does, with the source tree's content/ and the art
// and sounds of this build.
#include "app/Product.h"
#include "engine/platform/Application.h"

namespace {

// Described before any other static of the test binary can ask.
struct Describe {
  Describe() { engine::Application::Describe(app::ProductDescription({CHIPMERGE_SOURCE_DIR, CHIPMERGE_BUILD_DIR})); }
} describe __attribute__((init_priority(101)));

}  // namespace
