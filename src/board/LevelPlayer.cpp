/*
 * Pays board power as animations finish and sets the animation speed from the turbo. Start
 * computes the character's share, which both payout paths multiply in.
 */
#include "board/LevelPlayer.h"

#include "board/ChipManager.h"
#include "board/ITurbo.h"
#include "engine/animation/Animator.h"

namespace chipmerge {

void LevelPlayer::Awake() {
  RandomAnimation::Awake();
  DefineMessage("SoundPlay", [this](const engine::MessageArg& arg) {
    if (const int* index = std::get_if<int>(&arg)) SoundPlay(*index);
  });
  DefineMessage("SetAniSpeed", [this](const engine::MessageArg& arg) {
    if (const float* speed = std::get_if<float>(&arg)) SetAniSpeed(*speed);
  });
}

void LevelPlayer::Start() {
  // Four characters give a share of 0.25; a count of 0 gives 1 instead of a division by zero.
  inv_playerCount = playerCount != 0 ? 1.0f / static_cast<float>(playerCount) : 1.0f;
  RandomAnimation::Start();
}

void LevelPlayer::OnEnable() {
  RandomAnimation::OnEnable();
  turbo_ = engine::Subscription(ITurbo::OnChangeTurbo, [this] { FollowTurbo(); });
  // The rate may have changed while this was not subscribed.
  FollowTurbo();
}

void LevelPlayer::OnDisable() {
  turbo_.Reset();
  StopAllRoutines();
}

void LevelPlayer::FollowTurbo() {
  // The rate adds to normal speed: 0.5 gives 1.5, and without a turbo the speed is 1.
  if (animator) animator->speed = (ITurbo::Current() ? ITurbo::Current()->TurboRate() : 0.f) + 1.f;
}

void LevelPlayer::AnimationFinish() {
  // With a value of 6 and a share of 0.25, AddPower receives 1.5.
  if (ChipManager::main) ChipManager::main->AddPower(curAni.second * inv_playerCount, powerEffectPos, isBackgroundCamera);
  RandomAnimation::AnimationFinish();
}

void LevelPlayer::AddPower(engine::Transform* effectSpawnPos, float multyply) {
  if (ChipManager::main) ChipManager::main->AddPower(inv_playerCount * multyply, effectSpawnPos, isBackgroundCamera);
}

// The clips call it on their beats; the characters' sounds come from the scenery's ambience.
void LevelPlayer::SoundPlay(int /*index*/) {}

void LevelPlayer::SetAniSpeed(float s) {
  // Holds until the next turbo change or enable sets the speed again.
  if (animator) animator->speed = s;
}

}  // namespace chipmerge
