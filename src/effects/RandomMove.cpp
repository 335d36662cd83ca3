/*
 * Runs an endless wait-and-move loop, started on enabling, that works out each destination from
 * where the object stands after the wait.
 */
#include "effects/RandomMove.h"

#include <algorithm>

#include "effects/EffectRandom.h"
#include "effects/RandomEase.h"
#include "engine/core/Tween.h"

namespace chipmerge {

void RandomMove::Awake() {
  if (!mTrans) mTrans = &transform();
}

void RandomMove::OnEnable() { StartRoutine(Drift()); }

engine::Routine RandomMove::Drift() {
  engine::RandomGenerator& random = EffectRandom();
  while (true) {
    co_await engine::WaitForSeconds(random.Range(waitTime.x, waitTime.y));
    const engine::Vec3 at = mTrans->localPosition();
    // x of the limit is the upper bound and y the lower, hence min before max: from 7, a step of 6
    // gives 13, cut to 10.
    const float x = std::max(std::min(at.x + random.Range(limitX.x, limitX.y), limitX.x), limitX.y);
    const float y = std::max(std::min(at.y + random.Range(limitY.x, limitY.y), limitY.x), limitY.y);
    movePos = {x, y, at.z};
    const float seconds = random.Range(moveTime.x, moveTime.y);
    engine::Tweens::LocalMove(*mTrans, movePos, seconds)
        .SetEase(RandomEase::OfDraw(random.Range(0, 36)))
        .SetTarget(*this);
    // Waiting out the tween's own length lets the next step start from where this one ended.
    co_await engine::WaitForSeconds(seconds);
  }
}

}  // namespace chipmerge
