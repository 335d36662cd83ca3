#pragma once
// Animation clips for tests: written as JSON (the content format), or one straight curve built in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClips.h"

namespace test_support {

// Parses test data that must be valid.
inline engine::AnimationData Data(const std::string& json) {
  engine::AnimationData data = engine::ParseAnimationData(json, "test.json");
  for (auto& e : data.errors) ADD_FAILURE() << e;
  return data;
}

// One clip written as the JSON of a "clips" entry.
inline std::shared_ptr<const engine::AnimationClip> Clip(const std::string& json) {
  engine::AnimationData data = Data(R"({"clips": [)" + json + "]}");
  if (data.clips.size() != 1) {
    ADD_FAILURE() << "expected one clip";
    return std::make_shared<engine::AnimationClip>();
  }
  return std::make_shared<const engine::AnimationClip>(std::move(data.clips.front()));
}

// A clip of one straight curve on the object itself: `property` goes from `from` to `to` in `length` s.
inline std::shared_ptr<engine::AnimationClip> LineClip(const std::string& name, engine::AnimatedProperty property,
                                                       float length, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->curves.push_back({"", property, {{0, from}, {length, to}}});
  return clip;
}

inline std::shared_ptr<engine::AnimationClip> Fade(const std::string& name, float length, float from, float to) {
  return LineClip(name, engine::AnimatedProperty::GroupAlpha, length, from, to);
}

}  // namespace test_support
