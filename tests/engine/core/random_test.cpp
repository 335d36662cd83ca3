/*
 * Checks the random generator for known outputs, repeatable sequences, even spread and range
 * limits. Random holds one shared state behind static calls, so the sequence test seeds it before
 * drawing, while the other tests use a RandomGenerator of their own. Fixed seeds make the
 * statistical bounds give the same result on each run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

using engine::Random;
using engine::RandomGenerator;
using engine::RandomState;

namespace {

TEST(RandomTest, MatchesThePublishedGenerators) {
  // xoshiro256** from the state {1, 2, 3, 4}.
  RandomGenerator generator;
  generator.SetState(RandomState{{1, 2, 3, 4}});
  EXPECT_EQ(generator.NextUInt64(), 11520u);
  EXPECT_EQ(generator.NextUInt64(), 0u);
  EXPECT_EQ(generator.NextUInt64(), 1509978240u);
  EXPECT_EQ(generator.NextUInt64(), 1215971899390074240u);
  // splitmix64's first output for seed 0 fills the first word.
  EXPECT_EQ(RandomGenerator(0).State().words[0], 0xE220A8397B1DCDAFu);
}

// Mixes the kinds of draw so that a difference in how much state one of them consumes shifts the
// values after it.
std::vector<double> Draws() {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::Range(0, 1000));
    out.push_back(Random::Range(-1.f, 1.f));
    out.push_back(Random::Value());
    out.push_back(Random::Uniform01());
    out.push_back(Random::Chance(0.5f));
  }
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::Seed(42);
  std::vector<double> first = Draws();
  Random::Seed(42);
  EXPECT_EQ(Draws(), first);
  Random::Seed(43);
  EXPECT_NE(Draws(), first);

  Random::Seed(7);
  // Taken before drawing, so restoring it replays the same 250 values.
  RandomState saved = Random::State();
  std::vector<double> afterSave = Draws();
  Random::SetState(saved);
  EXPECT_EQ(Draws(), afterSave);
  EXPECT_THROW(Random::SetState(RandomState{}), std::invalid_argument);
}

TEST(RandomTest, IntegerRangeCoversEveryValueEvenly) {
  RandomGenerator generator(2026);
  std::array<int, 36> counts{};
  constexpr int kDraws = 36'000;
  for (int i = 0; i < kDraws; ++i) {
    int value = generator.Range(0, 36);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 36);
    ++counts[static_cast<size_t>(value)];
  }
  for (int count : counts) {
    // 36,000 draws over 36 values; 200 either way is more than six standard deviations.
    EXPECT_GT(count, 800);  // 1000 expected; a fixed seed keeps this exact run repeatable
    EXPECT_LT(count, 1200);
  }
  for (int i = 0; i < 1000; ++i) {
    int value = generator.Range(-3, 3);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 3);
    // The width is 2^32 - 1, too large for an int, so signed 32-bit arithmetic would overflow
    // here.
    int wide = generator.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, DegenerateRanges) {
  RandomGenerator generator(1);
  EXPECT_EQ(generator.Range(5, 5), 5);
  // An empty or reversed integer range yields its first argument, unlike the float version, which
  // accepts its ends in either order.
  EXPECT_EQ(generator.Range(5, 2), 5);
  EXPECT_EQ(generator.Range(5, 6), 5);
  EXPECT_EQ(generator.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(generator.Below(0), 0u);
  EXPECT_EQ(generator.Below(1), 0u);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(generator.Chance(0.f));
    EXPECT_TRUE(generator.Chance(1.f));
  }
}

TEST(RandomTest, FloatRangesStayInsideBothEnds) {
  RandomGenerator generator(99);
  int hits = 0;
  for (int i = 0; i < 10'000; ++i) {
    float value = generator.Value();
    EXPECT_GE(value, 0.f);
    EXPECT_LE(value, 1.f);
    float ranged = generator.Range(-2.f, 3.f);
    EXPECT_GE(ranged, -2.f);
    EXPECT_LE(ranged, 3.f);
    float reversed = generator.Range(3.f, -2.f);
    EXPECT_GE(reversed, -2.f);
    EXPECT_LE(reversed, 3.f);
    double unit = generator.Uniform01();
    EXPECT_GE(unit, 0.0);
    EXPECT_LT(unit, 1.0);
    if (generator.Chance(0.25f)) ++hits;
  }
  // 2,500 hits are expected from 10,000 draws at 0.25.
  EXPECT_GT(hits, 2300);
  EXPECT_LT(hits, 2700);
}

}  // namespace
