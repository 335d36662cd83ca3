#pragma once
// Picking one element of a collection at random, from the engine's one random source.
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "engine/core/Random.h"

namespace chipmerge {

class MyEnumerableExtension {
 public:
  // Every element draws a random key and the one with the smallest key wins (the first of equal
  // keys): a shuffle by random keys followed by taking the first. Throws on an empty collection.
  template <std::ranges::input_range Collection>
  static std::ranges::range_value_t<Collection> PickRandom(const Collection& collection) {
    auto it = std::ranges::begin(collection);
    const auto end = std::ranges::end(collection);
    if (it == end) throw std::invalid_argument("PickRandom: the collection is empty");
    auto best = it;
    float bestKey = engine::Random::Value();
    for (++it; it != end; ++it) {
      const float key = engine::Random::Value();
      if (key < bestKey) {
        bestKey = key;
        best = it;
      }
    }
    return *best;
  }
};

}  // namespace chipmerge
