/*
 * Holds one program-wide pace function with a reference to its owner, and calls it only while that
 * owner lives.
 */
#include "board/DropPace.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace chipmerge {

namespace {

struct Member {
  engine::Ref<engine::Component> owner;
  DropPace::Pace pace;
};

Member& Joined() {
  static Member member;
  return member;
}

}  // namespace

void DropPace::Join(engine::Component& owner, Pace pace) { Joined() = Member{&owner, std::move(pace)}; }

float DropPace::Current() {
  const Member& member = Joined();
  if (!member.owner || !member.pace) return 1.f;
  // A joined pace of 0.5 gives 1.
  return std::max(1.f, member.pace());
}

}  // namespace chipmerge
