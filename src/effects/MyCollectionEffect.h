#pragma once
// The flying reward icon: a pooled interface element with an icon and an optional amount that
// scatters a little around its start, flies to its target and, on arrival, calls its arrival
// callbacks once and goes back to the pool.
//
//   effect.SetInfo(sprite, "+10");
//   effect.SetTarget(from, to, 0.8f, engine::Ease::Unset);  // Unset: a curve from RandomEase::kFlightCurves
//   effect.onReach.Subscribe([] { ItemCounter::RefreshAll(); });
//   effect.Play();
#include <string>

#include "core/MySpawnPool.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class MyCollectionEffect : public MySpawnPoolEffect {
 public:
  // --- scene (found on the object and its children at creation when not set) ---
  engine::Image* icon = nullptr;
  engine::Label* countLbl = nullptr;
  engine::Vec2 speedTime{0.12f, 0.22f};       // seconds of the scatter, drawn between the two
  engine::Vec3 offsetRange{36, 36, 0};        // how far the scatter goes on x and y, either way

  // --- the flight ---
  bool isComplete = false;
  // Called once when the icon arrives, then cleared.
  engine::Notification<> onReach;
  engine::Vec3 startPos{};
  engine::Vec3 targetPosition{};
  engine::Vec3 startPosition{};  // where the flight itself began (after the scatter)
  float tweenTime = 0.6f;
  engine::Ease tweenType = engine::Ease::OutQuad;

  // The icon (none: an empty icon) and the amount text (empty: no amount shown).
  void SetInfo(const engine::Sprite* sprite, const std::string& lbl);
  // The flight's points and seconds; Unset draws the curve from RandomEase::kFlightCurves.
  void SetTarget(engine::Vec3 start, engine::Vec3 target, float time, engine::Ease ease);
  // Starts the scatter and the flight; the effect returns itself once it has arrived.
  void Play();
  bool IsComplete() const { return isComplete; }

  // Back to the pool at once (an instance made without the pool is destroyed instead).
  void Kill() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Logic();
  engine::Routine KillWatcher();
  void Return();

  float speed_ = 0;
  bool scattering_ = false;  // the scatter's x tween runs
  bool waiting_ = false;     // the flight's tween runs
  engine::Vec3 offsetPos_{};
};

}  // namespace chipmerge
