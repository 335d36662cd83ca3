#include "board/CameraParent.h"

#include <algorithm>
#include <cmath>

#include "board/ControlAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace chipmerge {

using engine::Vec3;

namespace {
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 CameraParent::SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // A close fit of exp(-x) that stays stable for large steps.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = current - goal;
  const Vec3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vec3 out = goal + (change + temp) * decay;
  if (Dot(goal - current, out - goal) > 0) {  // went past the goal: stop there
    out = goal;
    velocity = {};
  }
  return out;
}

void CameraParent::Awake() { mTrans = &transform(); }

float CameraParent::LensOffset() {
  if (cam) {
    yTargetOffset = cam->yTargetOffset;
  } else if (!warnedLens_) {
    engine::Log::Error("CameraParent: the scene gives no lens (cam); the rig follows without offset or turning");
    warnedLens_ = true;
  }
  return yTargetOffset;
}

void CameraParent::Start() {
  const Vec3 own = mTrans->position();
  mTrans->SetPosition({own.x, own.y + LensOffset(), target ? target->position().z : own.z});
}

void CameraParent::LateUpdate() {
  const float dt = gameObject().engine().time().deltaTime;
  Follow(dt);
  Turn(dt);
}

void CameraParent::Follow(float dt) {
  if (!target) {
    if (!warnedTarget_) engine::Log::Error("CameraParent: the scene gives no target to follow");
    warnedTarget_ = true;
    return;
  }
  const Vec3 t = target->position();
  const Vec3 goal{t.x, t.y + LensOffset(), t.z};
  mTrans->SetPosition(SmoothDamp(mTrans->position(), goal, velocity, smoothTime * dt, dt));
}

void CameraParent::Turn(float dt) {
  ControlAssistant* control = ControlAssistant::main;
  const bool queries = control && control->IsBegan && control->TouchCount && control->IsEnd && control->GetPoint;
  const bool overUI = ControlAssistant::IsOverUI();
  if (queries && control->IsBegan() && !overUI) beforeP = control->GetPoint();
  if (queries && control->TouchCount() == 1 && !overUI && !control->IsEnd()) {
    const engine::Vec2 point = control->GetPoint();
    distP = point - beforeP;
    beforeP = point;
  } else {
    distP = distP * (1.f - std::min(1.f, 5.f * dt));
  }
  if (!cam) return;
  rotation = std::fmod(rotation + distP.x * cam->rotationSpeed, 360.f);
  if (rotation < 0) rotation += 360.f;
  if (rotation >= 360.f) rotation = 0;  // -tiny + 360 rounds up to 360
}

}  // namespace chipmerge
