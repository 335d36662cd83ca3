/*
 * Glides a rig after its target and turns finger drags into a yaw, once per frame in LateUpdate.
 * Start places the rig at the target's height and depth without a glide, keeping its own x; Follow
 * closes the remaining distance. Turn maintains distP and adds it to rotation, which is only
 * stored, not applied to the transform.
 */
#include "board/CameraParent.h"

#include <algorithm>
#include <cmath>

#include "board/ControlAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SmoothDamp.h"

namespace chipmerge {

using engine::Vec3;

void CameraParent::Awake() { mTrans = &transform(); }

float CameraParent::LensOffset() {
  if (cam) {
    // Copied at every call, so a changed lens offset takes effect on the next frame.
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
  mTrans->SetPosition(engine::SmoothDamp(mTrans->position(), goal, velocity, smoothTime * dt, dt));
}

void CameraParent::Turn(float dt) {
  ControlAssistant* control = ControlAssistant::main;
  const bool queries = control && control->IsBegan && control->TouchCount && control->IsEnd && control->GetPoint;
  // Asked only while a finger is on the screen: the answer is a raycast through every canvas.
  const bool touching = queries && (control->IsBegan() || control->TouchCount() == 1);
  const bool overUI = touching && ControlAssistant::IsOverUI();
  // A press sets a new starting point, so the first movement is not measured from where the last
  // drag ended.
  if (queries && control->IsBegan() && !overUI) beforeP = control->GetPoint();
  if (queries && control->TouchCount() == 1 && !overUI && !control->IsEnd()) {
    const engine::Vec2 point = control->GetPoint();
    distP = point - beforeP;
    beforeP = point;
  } else {
    // At dt = 0.02 the movement keeps 90 % of its value. The cap stops frames longer than 0.2 s
    // from reversing its sign.
    distP = distP * (1.f - std::min(1.f, 5.f * dt));
  }
  if (!cam) return;
  rotation = std::fmod(rotation + distP.x * cam->rotationSpeed, 360.f);
  // fmod keeps the sign, so -10 becomes 350 here.
  if (rotation < 0) rotation += 360.f;
  if (rotation >= 360.f) rotation = 0;  // -tiny + 360 rounds up to 360
}

}  // namespace chipmerge
