#pragma once
// A minigame level as it is played: the launcher (`ballRoot`) holding the next ball, the balls in
// flight, and the predicted path of the next throw. The launcher turns towards `directionTarget`
// (moved by the player's drag, MiniGamePigAim) while `changeDir` is set.
//
// Physics: the balls are real Box2D bodies of the engine's world. A throw pushes the ball with
// `throwForce` for one physics step, so it leaves at force / mass x step; the path preview starts
// with the same velocity (`force` = throwForce / ballMass) and casts rays against `collision_layers`.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "minigame/MiniGamePigPath.h"

namespace engine {
class Camera;
}

namespace chipmerge {

class MiniGamePigMenu;
class MiniGamPigBall;
class SpriteFillBar;

class MiniGamePigLevel : public engine::Component {
 public:
  MiniGamePigMenu* menu = nullptr;
  int initalBallCount = 3;
  int ballCount = 0;  // balls not thrown yet, the launcher's included

  engine::Camera* cam = nullptr;
  const engine::Template* goalEffect = nullptr;
  const engine::Template* destroyEffect = nullptr;
  engine::Transform* levelRoot = nullptr;
  engine::Transform* ballRoot = nullptr;
  engine::Transform* directionTarget = nullptr;
  const engine::Template* ballPrefab = nullptr;
  SpriteFillBar* ballGauge = nullptr;  // optional: filled to the share of balls left

  engine::Ref<MiniGamPigBall> ball;
  std::vector<engine::Ref<MiniGamPigBall>> lSpawnedBall;

  int pointCount = 15;
  float point_distance = 1.0f;
  uint32_t collision_layers = 0;
  PathLine* pathLine = nullptr;
  std::vector<engine::Vec2> linePoints;
  bool showPath = true;

  float throwForce = 500.0f;
  float ballMass = 1.0f;
  float force = 0;
  float hitDistance = 0.92f;
  bool changeDir = true;
  int bounces = 0;  // touches of thrown balls with the level's plain parts, since the level was made

  void FireBall();
  void Goal(MiniGamPigBall* b);
  void RemoveBall(MiniGamPigBall* b, bool effect);
  void ReStart();

  // Where a point of the level shows in the interface's world (its camera's screen point seen by
  // the interface camera).
  engine::Vec2 ToInterface(engine::Vec3 world) const;
  // The launcher's aim: the direction the next ball leaves in.
  engine::Vec2 AimDirection() const;
  // Turns the launcher at once to point along `direction` (the target moves there too).
  void AimAlong(engine::Vec2 direction);
  int LiveBallCount() const;
  // What the path preview walks with: the launch velocity of a throw along `direction` (a unit
  // vector), and ray casts against the level's surfaces.
  engine::Vec2 LaunchVelocity(engine::Vec2 direction) const;
  PathRaycast PathCast() const;

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void MakeBall();
  void ShowBallsLeft();
  void FollowTarget();
  void UpdatePath();
};

}  // namespace chipmerge
