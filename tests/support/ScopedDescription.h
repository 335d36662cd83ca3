#pragma once
// Describes the application differently for one scope and puts the test binary's own description back.
#include "engine/platform/Application.h"

namespace test_support {

class ScopedDescription {
 public:
  explicit ScopedDescription(engine::AppDescription description) : old_(engine::Application::description()) {
    engine::Application::Describe(std::move(description));
  }
  ~ScopedDescription() { engine::Application::Describe(old_); }
  ScopedDescription(const ScopedDescription&) = delete;
  ScopedDescription& operator=(const ScopedDescription&) = delete;

 private:
  engine::AppDescription old_;
};

}  // namespace test_support
