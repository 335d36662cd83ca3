// Engine tests run as an application of their own: their own names, and assets from their own
// small fixtures (tests/support/fixtures, built into the build tree), never the game's.
#include "engine/platform/Application.h"

namespace {

engine::AppDescription EngineTestDescription() {
  engine::AppDescription d;
  d.productName = "Engine Test";
  d.identifier = "org.example.enginetest";
  d.version = "1.2.3";
  d.dataFolderName = "enginetest";
  d.assetRoots = {ENGINE_TEST_ASSETS};
  return d;
}

// Described before any other static of the test binary can ask.
struct Describe {
  Describe() { engine::Application::Describe(EngineTestDescription()); }
} describe __attribute__((init_priority(101)));

}  // namespace
