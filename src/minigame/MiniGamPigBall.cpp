/*
 * Takes a ball from its throw to its removal. Fire starts both the physics and a countdown; after
 * that either a touch or the end of the countdown reports to mLevel, which destroys the ball.
 * gone_ lets the first of them win, so the level hears of each ball's end once.
 */
#include "minigame/MiniGamPigBall.h"

#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigPath.h"

namespace chipmerge {

void MiniGamPigBall::Awake() {
  mTrans = &transform();
  if (!rigid) rigid = GetComponent<engine::Rigidbody2D>();
  for (engine::Component* blinker : lAnim)
    if (blinker) blinker->SetEnabled(false);
}

void MiniGamPigBall::Fire(float force) {
  // A second throw would push the ball again and run a second countdown beside the first.
  if (!rigid || thrown_) return;
  thrown_ = true;
  rigid->SetBodyType(engine::RigidbodyType2D::Dynamic);
  rigid->AddForce(UpOf(transform().rotation()) * force);
  StartRoutine(LifeTime());
}

engine::Routine MiniGamPigBall::LifeTime() {
  while (lifeTime > 0) {
    co_await engine::WaitForSeconds(1);
    --lifeTime;
    // With 13 and 5 the blinking starts after 8 seconds.
    if (lifeTime <= blinkTime && !isBlink) {
      isBlink = true;
      for (engine::Component* blinker : lAnim)
        if (blinker) blinker->SetEnabled(true);
    }
  }
  if (!gone_ && mLevel) {
    gone_ = true;
    mLevel->RemoveBall(this, true);
  }
}

void MiniGamPigBall::Touch(engine::GameObject& other) {
  // A ball still in the launcher can neither score nor be lost.
  if (gone_ || !mLevel || !thrown_) return;
  if (other.tag() == kGoalTag) {
    gone_ = true;
    mLevel->Goal(this);
  } else if (other.tag() == kDestroyTag) {
    gone_ = true;
    mLevel->RemoveBall(this, true);
  } else {
    ++mLevel->bounces;
  }
}

void MiniGamPigBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

void MiniGamPigBall::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject()); }

}  // namespace chipmerge
