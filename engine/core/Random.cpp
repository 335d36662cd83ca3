/*
 * Generates pseudo-random numbers from four 64-bit words of state and shapes them into integers,
 * floats and yes-or-no chances. Every draw goes through NextUInt64, so the same seed or restored
 * state followed by the same calls gives the same results. The Random functions forward to one
 * shared generator, which means that draws by one caller shift what the next one gets.
 */
#include "engine/core/Random.h"

#include <bit>
#include <cmath>
#include <random>
#include <stdexcept>

namespace engine {

namespace {

__extension__ typedef unsigned __int128 Wide;

// splitmix64: spreads one 64-bit seed over the generator's four words.
uint64_t SplitMix64(uint64_t& x) {
  x += 0x9E3779B97F4A7C15ULL;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Two draws from the device fill the high and low halves of the seed.
uint64_t SystemSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (uint64_t& word : state_.words) word = SplitMix64(x);
}

// This is the xoshiro256** step. The result is taken from the state before it is advanced, and the
// order of the xors matters because later ones use words already changed.
uint64_t RandomGenerator::NextUInt64() {
  auto& s = state_.words;
  const uint64_t result = std::rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = std::rotl(s[3], 45);
  return result;
}

uint64_t RandomGenerator::Below(uint64_t bound) {
  if (bound == 0) return 0;
  // Multiply-and-shift, rejecting the few low products that would favour some results.
  Wide product = static_cast<Wide>(NextUInt64()) * bound;
  uint64_t low = static_cast<uint64_t>(product);
  if (low < bound) {
    // For a bound of 6 the threshold is 4, so low halves 0 to 3 are redrawn. It is always less
    // than the bound, which lets the outer test skip this costly division in most cases.
    const uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
    while (low < threshold) {
      product = static_cast<Wide>(NextUInt64()) * bound;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<uint64_t>(product >> 64);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widening first keeps the subtraction from overflowing an int. Range(-2, 3) has a span of 5, so
  // Below gives 0 to 4 and the result is -2 to 2.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  const double t = Value();
  const double result = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
  // The ends may come in either order, and clamping stops rounding to float from stepping outside
  // them.
  const float lo = std::fmin(minInclusive, maxInclusive);
  const float hi = std::fmax(minInclusive, maxInclusive);
  return std::fmin(std::fmax(static_cast<float>(result), lo), hi);
}

float RandomGenerator::Value() {
  // 24 random bits spread over [0, 1] so both ends can come up.
  constexpr double kTop = (1 << 24) - 1;
  return static_cast<float>(static_cast<double>(NextUInt64() >> 40) / kTop);
}

// The top 53 bits fill a double's precision, giving 0 up to but not including 1.
double RandomGenerator::Uniform01() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

// The strict comparison makes 0 never succeed and 1 always succeed; both still use up a draw.
bool RandomGenerator::Chance(float probability) { return Uniform01() < probability; }

void RandomGenerator::SetState(const RandomState& state) {
  if (state.words == std::array<uint64_t, 4>{}) {
    throw std::invalid_argument("RandomGenerator: the all-zero state would only ever produce zero");
  }
  state_ = state;
}

RandomGenerator& Random::Global() {
  // Created and seeded on first use, so a later Seed or SetState replaces the system seed.
  static RandomGenerator generator(SystemSeed());
  return generator;
}

void Random::Seed(uint64_t seed) { Global().Seed(seed); }
uint64_t Random::NextUInt64() { return Global().NextUInt64(); }
uint64_t Random::Below(uint64_t bound) { return Global().Below(bound); }
int Random::Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
float Random::Value() { return Global().Value(); }
double Random::Uniform01() { return Global().Uniform01(); }
bool Random::Chance(float probability) { return Global().Chance(probability); }
RandomState Random::State() { return Global().State(); }
void Random::SetState(const RandomState& state) { Global().SetState(state); }

}  // namespace engine
