/*
 * Keeps a rigid body's settings and motion in plain fields and mirrors them into a Box2D body
 * while one exists. Enabling registers the component with the engine's physics world; disabling or
 * destroying it unregisters it. Property setters store the value before passing it on, so they
 * also work while no body exists. Impulses act at once, whereas forces, torques and move targets
 * are only recorded for the next step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/World2D.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

Rigidbody2D::~Rigidbody2D() {
  // world_ is set only while registered, so teardown may come through disable, destroy or this
  // destructor in any combination.
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Of(gameObject().engine()).impl().AddBody(*this); }
void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}
void Rigidbody2D::OnDestroy() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // Box2D recomputes the mass from the fixtures when the type changes, so the configured mass has
  // to be applied again.
  world_->ApplyMass(*this);
}

float Rigidbody2D::mass() const {
  // Box2D's own figure is used only for a registered dynamic body with auto mass; otherwise the
  // stored mass is the answer.
  if (!autoMass_ || !body_ || type_ != RigidbodyType2D::Dynamic) return mass_;
  if (massDirty_) world_->Sync();  // attach the colliders first
  return body_->GetMass();
}

void Rigidbody2D::SetMass(float kilograms) {
  // Written as a negation so that NaN is refused too; a refused value leaves the old mass in
  // place.
  if (!(kilograms > 0) || !std::isfinite(kilograms)) {
    Log::Error("Rigidbody2D on '" + gameObject().name() + "': the mass must be a positive number, not " +
               std::to_string(kilograms));
    return;
  }
  mass_ = kilograms;
  if (body_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
  autoMass_ = value;
  if (body_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // A sleeping body is not integrated, so without waking it the new scale would have no visible
    // effect.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetLinearDamping(float damping) {
  // Negative damping becomes 0, and so does NaN, because 0 is the first argument of std::max.
  linearDamping_ = std::max(0.f, damping);
  if (body_) body_->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::SetAngularDamping(float damping) {
  angularDamping_ = std::max(0.f, damping);
  if (body_) body_->SetAngularDamping(angularDamping_);
}

void Rigidbody2D::SetFixedRotation(bool value) {
  fixedRotation_ = value;
  if (!body_) return;
  body_->SetFixedRotation(value);  // resets the mass
  world_->ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated_ = value;
  // Setting simulated on an object that is being destroyed must not bring its body back.
  if (body_) body_->SetEnabled(value && !physics_detail::BeingDestroyed(gameObject()));
}

void Rigidbody2D::SetSleepingAllowed(bool value) {
  sleepingAllowed_ = value;
  if (body_) body_->SetSleepingAllowed(value);
}

// Box2D changes the velocity as it steps, so the stored copy is read only when there is no body.
Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }
void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians and this class in degrees, so values are converted both ways: 180
  // degrees per second is stored there as about 3.14.
  return body_ ? body_->GetAngularVelocity() / kDeg2Rad : angularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position().xy(); }
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() / kDeg2Rad : transform().rotation(); }
Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Without a body the push is lost, not queued for later.
  if (!body_) return;
  if (mode == ForceMode2D::Force)
    force_ += force;
  else
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    return;
  }
  // An off-centre force equals the same force at the centre plus a torque, the cross product of
  // arm and force: arm (2, 0) with force (0, 3) adds 6, counter-clockwise. The arm is measured at
  // the call, not at the step.
  const Vec2 arm = worldPoint - worldCenterOfMass();
  force_ += force;
  torque_ += arm.x * force.y - arm.y * force.x;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Force)
    torque_ += torque;
  else
    body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
  // Position and rotation have separate flags, so either can be requested alone; a second request
  // before the step replaces the first.
  movePosition_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  moveRotation_ = true;
  moveAngle_ = degrees;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

bool Rigidbody2D::IsInSimulation() const {
  // Sleep is not considered: a resting body still counts as simulated.
  return body_ && simulated_ && !physics_detail::BeingDestroyed(gameObject());
}

}  // namespace engine
