#pragma once
// The one random source the game draws from. Seeding it makes a run repeat exactly, on every
// platform and standard library: the generator (xoshiro256**, seeded through splitmix64) and the
// mapping to ranges are our own code.
//
// Without a Seed call the global source is seeded from the system once, on first use.
// Draw from the game thread: the global source is not locked.
#include <array>
#include <cstdint>

namespace engine {

struct RandomState {
  std::array<uint64_t, 4> words{};
  friend bool operator==(const RandomState&, const RandomState&) = default;
};

// One generator. Random's static functions use a global one; simulations that need
// independent streams may own more.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t NextUInt64();

  // Uniform in [0, bound) without bias; 0 when bound is 0.
  uint64_t Below(uint64_t bound);
  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between the two ends, both included; the ends may come in either order.
  float Range(float minInclusive, float maxInclusive);
  float Value();        // [0, 1], both ends included
  double Uniform01();   // [0, 1)
  bool Chance(float probability);  // true with the given probability; <= 0 never, >= 1 always

  RandomState State() const { return state_; }
  // Throws std::invalid_argument for the all-zero state, which the generator cannot leave.
  void SetState(const RandomState& state);

 private:
  RandomState state_;
};

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t NextUInt64();
  static uint64_t Below(uint64_t bound);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();
  static double Uniform01();
  static bool Chance(float probability);
  static RandomState State();
  static void SetState(const RandomState& state);
  // The global generator itself.
  static RandomGenerator& Global();
};

}  // namespace engine
