/*
 * Copies the selected parts of a target's transform on one of two update paths, chosen by
 * isFixedUpdate so that Sync runs from just one of them.
 */
#include "effects/TargetTransSync.h"

namespace chipmerge {

void TargetTransSync::Awake() {
  if (!mTrans) mTrans = &transform();
}

void TargetTransSync::Sync() {
  if (!target) return;
  if (isRotate) mTrans->SetRotation(target->rotation());
  if (isPosition) mTrans->SetPosition(target->position());
  // Scale is copied as the local value, unlike the other two, so differently scaled parents give
  // different sizes on screen.
  if (isScale) mTrans->SetLocalScale(target->localScale());
}

void TargetTransSync::FixedUpdate() {
  if (isFixedUpdate) Sync();
}

void TargetTransSync::Update() {
  if (!isFixedUpdate) Sync();
}

}  // namespace chipmerge
