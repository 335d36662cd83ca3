#pragma once
// A 2D rigid body. Its colliders are the Collider2Ds on its object and on children that have no body
// of their own. A dynamic body moves under gravity, forces and contacts and writes its position and
// rotation to the transform after every step; moving the transform yourself teleports the body before
// the next step (that is how static and kinematic bodies follow their objects). Disabling the
// component, deactivating the object or clearing `simulated` takes the body and its colliders out of
// the simulation.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;

namespace engine {

namespace physics_detail {
class World;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: applied during the next physics step only. Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // The mass of a dynamic body: the set mass, or with useAutoMass the colliders' area times density.
  float mass() const;
  void SetMass(float kilograms);
  bool useAutoMass() const { return autoMass_; }
  void SetUseAutoMass(bool value);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool value);
  bool simulated() const { return simulated_; }
  void SetSimulated(bool value);
  bool sleepingAllowed() const { return sleepingAllowed_; }
  void SetSleepingAllowed(bool value);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  // The body's pose in the simulation (the transform's once the step has written it back).
  Vec2 position() const;
  float rotation() const;  // degrees
  Vec2 worldCenterOfMass() const;

  // Forces only act on dynamic bodies; a Force is dropped after the next step whatever the body's type
  // is then, so a body switched to dynamic and pushed in the same frame moves by F/m * dt per push.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // newton metres (radian based)

  // A kinematic body travels to the pose during the next step (pushing what is in the way); other bodies
  // are put there at the next step.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();
  // Taking part in the simulation now: active, enabled, simulated and not being destroyed.
  bool IsInSimulation() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics_detail::World;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  bool autoMass_ = false;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool fixedRotation_ = false;
  bool simulated_ = true;
  bool sleepingAllowed_ = true;
  Vec2 velocity_{};           // kept while the body is out of the simulation
  float angularVelocity_ = 0; // degrees per second, likewise

  physics_detail::World* world_ = nullptr;  // set while registered
  b2Body* body_ = nullptr;
  Vec2 syncedPos_{};  // the transform's pose as last read or written
  float syncedRot_ = 0;
  bool massDirty_ = true;
  Vec2 force_{};      // for the next step
  float torque_ = 0;
  bool movePosition_ = false;
  Vec2 moveTarget_{};
  bool moveRotation_ = false;
  float moveAngle_ = 0;
};

}  // namespace engine
