/*
 * Runs a round of throws: a ball is loaded under ballRoot, aimed, its path predicted, and thrown.
 * ballCount is the number not yet thrown, the loaded one included, while lSpawnedBall holds the
 * loaded and the flying balls. FireBall releases one and loads the next; each ball later comes
 * back through Goal or RemoveBall, and the last removal ends the round through the menu.
 */
#include "minigame/MiniGamePigLevel.h"

#include <algorithm>
#include <string>

#include "core/MySpawnPool.h"
#include "effects/SpriteFillBar.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "minigame/MiniGamPigBall.h"
#include "minigame/MiniGamePigMenu.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"

namespace chipmerge {

using engine::Vec2;
using engine::Vec3;

void MiniGamePigLevel::Awake() {
  if (!levelRoot) levelRoot = &transform();
  ballCount = initalBallCount;
  // The push per unit of mass, from which LaunchVelocity predicts the speed; the throw itself is
  // given the undivided throwForce.
  force = ballMass > 0 ? throwForce / ballMass : 0.f;
  FollowTarget();
  MakeBall();
  ShowBallsLeft();
}

void MiniGamePigLevel::ShowBallsLeft() {
  if (ballGauge) ballGauge->SetFillBar(initalBallCount > 0 ? static_cast<float>(ballCount) / initalBallCount : 0.f);
}

// Loading does not lower ballCount, the throw does; a count of 1 therefore still loads the last
// ball.
void MiniGamePigLevel::MakeBall() {
  if (ballCount <= 0 || !ballPrefab || !ballRoot) return;
  engine::GameObject& object = gameObject().engine().Instantiate(*ballPrefab, ballRoot);
  engine::Transform& t = object.transform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(0);
  t.SetLocalScale({1, 1, 1});
  auto* made = object.GetComponent<MiniGamPigBall>();
  if (!made) {
    engine::Log::Error("MiniGamePigLevel: the ball template '" + ballPrefab->name + "' has no MiniGamPigBall");
    return;
  }
  made->mLevel = this;
  ball = made;
  lSpawnedBall.emplace_back(made);
}

void MiniGamePigLevel::Update() {
  if (changeDir) FollowTarget();
}

void MiniGamePigLevel::FollowTarget() {
  if (!ballRoot || !directionTarget) return;
  const Vec2 to = directionTarget->position().xy() - ballRoot->position().xy();
  // A target lying on the launcher gives no direction, so the launcher keeps its rotation.
  if (to.Length() > 1e-4f) ballRoot->SetRotation(RotationFacing(to));
}

Vec2 MiniGamePigLevel::AimDirection() const { return ballRoot ? UpOf(ballRoot->rotation()) : Vec2{0, 1}; }

void MiniGamePigLevel::AimAlong(Vec2 direction) {
  if (!ballRoot || direction.Length() < 1e-6f) return;
  const Vec2 unit = direction / direction.Length();
  if (directionTarget) {
    // The target keeps its distance, but at least 1 unit, so it never lands on the launcher. From
    // a launcher at (0, 0) with the target 3 away, the direction (0, 2) puts it at (0, 3).
    const float reach = std::max(1.f, (directionTarget->position().xy() - ballRoot->position().xy()).Length());
    const Vec2 at = ballRoot->position().xy() + unit * reach;
    directionTarget->SetPosition({at.x, at.y, directionTarget->position().z});
  }
  // Turned here as well, because Update follows the target only while changeDir is set.
  ballRoot->SetRotation(RotationFacing(unit));
}

void MiniGamePigLevel::FixedUpdate() {
  if (showPath) UpdatePath();
}

void MiniGamePigLevel::UpdatePath() {
  const bool ready = ballRoot && ballRoot->gameObject().activeInHierarchy() && ball;
  if (!ready) {
    linePoints.clear();
    if (pathLine) pathLine->Clear();
    return;
  }
  const engine::PhysicsWorld2D::SyncedQueries synced(engine::Physics2D::world());  // the walk moves nothing
  linePoints = PredictPath(ballRoot->position().xy(), LaunchVelocity(AimDirection()), engine::Physics2D::gravity(),
                           {pointCount, point_distance, hitDistance}, PathCast());
  if (pathLine) pathLine->SetPositions(linePoints);
}

Vec2 MiniGamePigLevel::LaunchVelocity(Vec2 direction) const {
  // The push lasts one physics step: a force of 500 per unit of mass over 0.02 seconds gives a
  // speed of 10.
  return direction * (force * gameObject().engine().time().fixedDeltaTime);
}

PathRaycast MiniGamePigLevel::PathCast() const {
  const uint32_t mask = collision_layers;
  engine::PhysicsWorld2D* world = &engine::PhysicsWorld2D::Of(gameObject().engine());  // once, not per cast
  return [mask, world](Vec2 from, Vec2 direction, float distance) {
    const engine::RaycastHit2D hit = world->Raycast(from, direction, distance, mask);
    return hit ? PathHit{true, hit.distance, hit.normal, hit.collider->bounciness} : PathHit{};
  };
}

void MiniGamePigLevel::FireBall() {
  MiniGamPigBall* loaded = ball.get();
  if (ballCount <= 0 || !loaded) return;
  --ballCount;
  // Taken off the launcher first; otherwise the flying ball would turn with the aim and be hidden
  // with ballRoot after the last throw.
  loaded->transform().SetParent(levelRoot);
  // Emptied before MakeBall, so if no new ball can be made the next call finds nothing to throw.
  ball = {};
  loaded->Fire(throwForce);
  MakeBall();
  ShowBallsLeft();
  if (ballCount == 0 && ballRoot) ballRoot->gameObject().SetActive(false);
}

int MiniGamePigLevel::LiveBallCount() const {
  return static_cast<int>(std::count_if(lSpawnedBall.begin(), lSpawnedBall.end(), [](const auto& b) { return b.get(); }));
}

Vec2 MiniGamePigLevel::ToInterface(Vec3 world) const {
  MyGameAssistant* assistant = MyGameAssistant::main;
  engine::Camera* ui = assistant ? assistant->uiCamera : nullptr;
  if (!cam || !ui) return world.xy();
  // The point goes through screen pixels, which both cameras share, to land at the same spot in
  // the interface.
  return ui->ScreenToWorldPoint(cam->WorldToScreenPoint(world)).xy();
}

void MiniGamePigLevel::Goal(MiniGamPigBall* b) {
  if (!b) return;
  const Vec2 at = ToInterface(b->transform().position());
  // The menu hears of the goal before the removal, because removing the last ball ends the game
  // and this goal must come first.
  if (menu) menu->Goal(at);
  RemoveBall(b, false);
}

void MiniGamePigLevel::RemoveBall(MiniGamPigBall* b, bool effect) {
  if (!b) return;
  const Vec3 where = b->transform().position();
  const auto it = std::find_if(lSpawnedBall.begin(), lSpawnedBall.end(), [b](const auto& r) { return r.get() == b; });
  if (it != lSpawnedBall.end()) lSpawnedBall.erase(it);
  if (ball.get() == b) ball = {};
  b->gameObject().SetActive(false);  // out of the physics at once
  gameObject().engine().Destroy(b->gameObject());
  // Entries whose ball vanished by another way are swept out too; one left behind would keep the
  // list from becoming empty and the round from ending.
  lSpawnedBall.erase(std::remove_if(lSpawnedBall.begin(), lSpawnedBall.end(), [](const auto& r) { return !r.get(); }),
                     lSpawnedBall.end());

  // With nothing left to throw and two balls flying, the first removal leaves one and play goes
  // on; the second ends the round.
  if (lSpawnedBall.empty() && ballCount <= 0 && menu) menu->GameOver();
  if (effect) {
    if (destroyEffect && MySpawnPool::main) {
      engine::Transform& burst = MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, *destroyEffect);
      const Vec2 at = ToInterface(where);
      burst.SetPosition({at.x, at.y, 0});
    }
    AudioAssistant::Shot("chip destroy");
  }
  engine::Log::Debug(" lSpawnedBall.Count " + std::to_string(lSpawnedBall.size()) + "  ballCount " +
                     std::to_string(ballCount));
}

void MiniGamePigLevel::ReStart() {
  // The balls are removed here and not through RemoveBall, which erases from the list being walked
  // and could end the round by itself.
  for (auto& live : lSpawnedBall)
    if (MiniGamPigBall* b = live.get()) {
      b->gameObject().SetActive(false);
      gameObject().engine().Destroy(b->gameObject());
    }
  lSpawnedBall.clear();
  ball = {};
  // FireBall hides the launcher after the last throw, so it has to be shown again.
  if (ballRoot) ballRoot->gameObject().SetActive(true);
  // Refilled before MakeBall, which loads nothing at a count of zero.
  ballCount = initalBallCount;
  if (menu) menu->GameOver();
  MakeBall();
  ShowBallsLeft();
}

}  // namespace chipmerge
