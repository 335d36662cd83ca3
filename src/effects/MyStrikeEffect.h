#pragma once
// A pooled effect that flies from a start point to a target point: it plays its "OnAwake" sound
// and clip, runs BeforeLogic (placing it at the start), flies there in `tweenTime` with
// `tweenType`, then plays "OnDeath", runs the arrival routine (when set) and Death, and completes.
// Children named "OnAwake" and "OnDeath" are set free into the effect's parent and shown at those
// moments (a puff at the start, a flash at the target), so they outlive the flight.
//
//   strike.SetTarget(from, to, 0.6f, engine::Ease::Unset);   // Unset: a curve of the move-ease list
//   strike.Play();
#include <functional>

#include "effects/MyIEffect.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

namespace chipmerge {

class MyStrikeEffect : public MyIEffect {
 public:
  bool isComplete = false;
  std::function<void()> onReach = [] {};
  std::function<engine::Routine()> onReachCoroutine;  // runs to its end at the arrival when set
  engine::Transform* target = nullptr;
  engine::Vec3 targetPosition{};
  engine::Vec3 startPos{};
  engine::Vec3 startPosition{};  // where the flight itself began
  float tweenTime = 0.6f;
  engine::Ease tweenType = engine::Ease::OutQuad;

  // The target transform is remembered; both world positions, the time and the ease are taken.
  void SetTweenInfo(engine::Transform& start, engine::Transform& to, float time, engine::Ease ease);
  // Ease kind Unset stores a curve drawn from the move-ease list.
  void SetTarget(engine::Vec3 start, engine::Vec3 to, float time, engine::Ease ease);

  bool IsComplete() override { return isComplete; }
  void Launch() override;
  void BeforeLauch() override { isComplete = false; }

 protected:
  // Scale one, at the start point, one frame.
  virtual engine::Routine BeforeLogic(engine::Vec3 start);
  // One tween to targetPosition; `done` is called when it ends.
  virtual void Move(std::function<void()> done);
  virtual engine::Routine Death();

 private:
  engine::Routine Logic();
  void SetFree(const char* childName);
  bool moving_ = false;  // the flight's tween runs
};

}  // namespace chipmerge
