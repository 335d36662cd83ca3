#pragma once
// Small fixtures shared by the animation tests: clips written as JSON (support/Clips.h), a colour
// holder and a component that records the animation events it receives.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/animation/AnimationClips.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Object.h"
#include "support/Clips.h"

namespace animation_test {

using namespace engine;

using test_support::Clip;
using test_support::Data;

struct Tint : Component, ColorTarget {
  Color color = Color::White();
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Component& ColorComponent() override { return *this; }
};

inline std::string ArgText(const MessageArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return "(" + std::to_string(*i) + ")";
  if (auto* f = std::get_if<float>(&arg)) return "(" + std::to_string(*f).substr(0, 4) + ")";
  if (auto* s = std::get_if<std::string>(&arg)) return "(" + *s + ")";
  return "";
}

// Receives the named messages and writes "Name" or "Name(arg)" for each.
struct Listener : Component {
  explicit Listener(const std::vector<std::string>& names) {
    for (const std::string& n : names)
      DefineMessage(n, [this, n](const MessageArg& arg) { heard.push_back(n + ArgText(arg)); });
  }
  std::vector<std::string> heard;
};

}  // namespace animation_test
