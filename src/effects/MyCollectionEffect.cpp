#include "effects/MyCollectionEffect.h"

#include "effects/RandomEase.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

namespace chipmerge {

using engine::Ease;
using engine::Vec3;

void MyCollectionEffect::Awake() {
  SpawnPoolItem::Awake();
  if (!icon) icon = GetComponentInChildren<engine::Image>(true);
  if (!countLbl) countLbl = GetComponentInChildren<engine::Label>(true);
}

void MyCollectionEffect::OnEnable() {
  transform().SetLocalPosition({});
  transform().SetLocalRotation(0);
  transform().SetLocalScale(Vec3::One());
}

void MyCollectionEffect::OnDisable() { engine::Tweens::Kill(gameObject()); }

void MyCollectionEffect::SetInfo(const engine::Sprite* sprite, const std::string& lbl) {
  if (icon) {
    icon->sprite = sprite;
    icon->SetEnabled(sprite != nullptr);  // a missing sprite flies an empty icon, not last time's
  }
  if (countLbl) {
    if (!lbl.empty()) countLbl->text = lbl;
    countLbl->gameObject().SetActive(!lbl.empty());
  }
}

void MyCollectionEffect::SetTarget(Vec3 start, Vec3 target, float time, Ease ease) {
  startPos = start;
  targetPosition = target;
  tweenTime = time;
  if (ease != Ease::Unset) {
    tweenType = ease;
  } else {
    const auto& curves = RandomEase::kFlightCurves;
    tweenType = curves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(curves.size())))];
  }
}

void MyCollectionEffect::Play() {
  isComplete = false;
  speed_ = engine::Random::Range(speedTime.x, speedTime.y);
  offsetPos_ = Vec3(engine::Random::Range(-offsetRange.x, offsetRange.x),
                    engine::Random::Range(-offsetRange.y, offsetRange.y), 0);
  StartRoutine(Logic());
  StartRoutine(KillWatcher());
}

engine::Routine MyCollectionEffect::Logic() {
  engine::Transform& t = transform();
  t.SetLocalScale(Vec3::One());
  t.SetPosition(startPos);
  co_await engine::NextFrame{};

  // A short scatter around the start, each axis on its own curve, before the flight.
  if (speed_ > 0 && (offsetPos_.x != 0 || offsetPos_.y != 0)) {
    const Vec3 scatter = startPos + offsetPos_;
    scattering_ = true;
    engine::Tweens::MoveX(t, scatter.x, speed_).SetEase(RandomEase::Draw()).OnComplete([this] {
      scattering_ = false;
    });
    engine::Tweens::MoveY(t, scatter.y, speed_).SetEase(RandomEase::Draw());
    co_await engine::WaitWhile([this] { return scattering_; });
    engine::Tweens::Kill(gameObject());
  }

  startPosition = t.position();
  waiting_ = true;
  engine::Tweens::Move(t, targetPosition, tweenTime).SetEase(tweenType).OnComplete([this] {
    waiting_ = false;
  });
  co_await engine::WaitForSeconds(tweenTime);
  co_await engine::WaitWhile([this] { return waiting_; });

  // Cleared before the calls, so an arrival that plays the effect again starts afresh.
  engine::Notification<> arrived = std::move(onReach);
  onReach.Clear();
  arrived.Invoke();
  isComplete = true;
}

engine::Routine MyCollectionEffect::KillWatcher() {
  co_await engine::WaitUntil([this] { return isComplete; });
  Return();
}

void MyCollectionEffect::Kill() {
  StopAllRoutines();
  Return();
}

void MyCollectionEffect::Return() {
  StopAllRoutines();
  if (isSpawned && MySpawnPool::main)
    DespawnItem();
  else
    gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge
