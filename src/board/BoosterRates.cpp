/*
 * Keeps one rate callback per Place and adds up those whose owner is still alive, in Place order.
 */
#include "board/BoosterRates.h"

#include <array>

#include "engine/core/Ref.h"

namespace chipmerge {

namespace {

struct Member {
  engine::Ref<engine::Component> owner;
  BoosterRates::Rate rate;
};

// Place values index the array, so Building must stay the last enumerator.
constexpr size_t kPlaces = static_cast<size_t>(BoosterRates::Place::Building) + 1;

std::array<Member, kPlaces>& Members() {
  static std::array<Member, kPlaces> members;
  return members;
}

}  // namespace

void BoosterRates::Join(Place place, engine::Component& owner, Rate rate) {
  // The previous member's owner and rate are replaced together.
  Members()[static_cast<size_t>(place)] = Member{&owner, std::move(rate)};
}

float BoosterRates::Sum() {
  float sum = 0;
  for (const Member& member : Members())
    if (member.owner && member.rate) sum += member.rate();
  return sum;
}

}  // namespace chipmerge
