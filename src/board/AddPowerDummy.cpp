/*
 * Turns contacts and animation events into a knock of the body plus a payout. The three entry
 * points differ only in the tween they build; Hit plays it, pays and sounds, and Settle, attached
 * to the end of that tween, puts the body back and clears isPunching. Awake has to run first,
 * because it records the resting position that Settle restores.
 */
#include "board/AddPowerDummy.h"

#include <algorithm>
#include <cmath>

#include "board/ChipManager.h"
#include "ui/ContentSound.h"
#include "core/Ledger.h"

namespace chipmerge {

using engine::Vec3;

namespace {

constexpr int kPunchSwings = 2;
constexpr int kShakeTurns = 1;
constexpr float kShakeStrength = 0.2f;
constexpr float kShakeRandomness = 20;

// The tweens count swings per second; the knock asks for a number of them over its time.
int PerSecond(int count, float seconds) {
  // Two swings in 0.25 seconds give 8 per second. One turn in 4 seconds would round to 0, so the
  // result is held at 1 or more; a time of zero returns the count itself and avoids the division.
  return seconds > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(count) / seconds))) : count;
}

}  // namespace

void AddPowerDummy::Awake() {
  if (!sound) sound = GetComponent<ContentSound>();
  mTrans = &transform();
  if (!bodyTrans) bodyTrans = mTrans;
  lPos = bodyTrans->localPosition();
  DefineMessage("OnHit", [this](const engine::MessageArg&) { OnHit(); });  // for animation events
}

void AddPowerDummy::OnDisable() {
  // Killing the knock runs Settle, so a body switched off in mid-swing is at rest and can be hit
  // again afterwards.
  if (tw) tw.Kill();
}

template <class Move>
bool AddPowerDummy::Hit(Move move) {
  if (isPunching) return false;
  isPunching = true;
  if (tw) tw.Kill();
  tw = move();
  // Completed or killed, the body goes back to rest and takes hits again.
  tw.OnKill([this] { Settle(); });
  const Ledger::Account account("scenery hits");
  if (effectPos)
    if (ChipManager* board = ChipManager::main) board->AddPower(multiplyAddPower, effectPos, false);
  if (sound) sound->Play("sound");
  return true;
}

void AddPowerDummy::Settle() {
  // A killed tween can stop anywhere along its path, so the recorded position is set outright.
  if (bodyTrans) bodyTrans->SetLocalPosition(lPos);
  isPunching = false;
  tw = {};
}

void AddPowerDummy::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Vec2 normal = collision.normal;
  Hit([&] {
    return engine::Tweens::PunchPosition(*bodyTrans, Vec3(normal.x, normal.y, 0) * maxDist, moveTime,
                                         PerSecond(kPunchSwings, moveTime), 1);
  });
}

void AddPowerDummy::OnTriggerEnter2D(engine::Collider2D& other) {
  Vec3 away = transform().position() - other.transform().position();
  away.z = 0;
  const float length = std::sqrt(away.x * away.x + away.y * away.y);
  // An offset of (3, 4) has length 5 and becomes (0.6, 0.8). When both centres coincide there is
  // no direction: the body is punched by zero, but the hit still counts and pays.
  away = length > 0 ? away * (1 / length) : Vec3{};
  Hit([&] {
    return engine::Tweens::PunchPosition(*bodyTrans, away * maxDist, moveTime, PerSecond(kPunchSwings, moveTime), 1);
  });
}

void AddPowerDummy::OnHit() {
  Hit([&] {
    return engine::Tweens::ShakePosition(*bodyTrans, moveTime, Vec3(kShakeStrength, kShakeStrength, 0),
                                         PerSecond(kShakeTurns, moveTime), kShakeRandomness, true);
  });
}

}  // namespace chipmerge
