/*
 * Motion requests go to the Bullet body once it is built, and until then gather in the component's
 * own fields; Built decides between the two. Settings are stored here first and then announced to
 * the world if the component has a record. The AddForce family reduces its modes to ApplyForce and
 * ApplyImpulse by scaling with the mass, and torques do the same with the inertia tensor.
 * Placement is read from and written to the object's transform, not the Bullet body.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

PhysicsWorld* WorldOf(const Component& c) {
  return c.gameObject() && c.gameObject()->engine() ? &c.gameObject()->engine()->Get<PhysicsWorld>()
                                                    : nullptr;
}

// Null without a record, after removal and before the body is built; callers then fall back on the
// stored fields.
btRigidBody* Built(physics_detail::BodyRecord* r) {
  return r && !r->removed && r->body ? r->body.get() : nullptr;
}

bool Zero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

}  // namespace

void Rigidbody::SetMass(float m) {
  // The floor keeps the mass above zero, as ApplyImpulse divides by it.
  mass_ = std::max(m, 1e-7f);
  if (PhysicsWorld* w = record_ ? WorldOf(*this) : nullptr) w->BodyChanged(this);
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (PhysicsWorld* w = record_ ? WorldOf(*this) : nullptr) w->BodyChanged(this);
}

void Rigidbody::SetIsKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  // While this flag is set, centerOfMass() answers from the component's fields instead of the
  // record.
  if (record_) record_->structureDirty = true;
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  if (PhysicsWorld* w = record_ ? WorldOf(*this) : nullptr) w->BodyChanged(this);
}

void Rigidbody::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (PhysicsWorld* w = record_ ? WorldOf(*this) : nullptr) w->BodyChanged(this);
}

Vec3 Rigidbody::centerOfMass() const {
  // The record's centre is used only while the structure is clean. Otherwise the answer is the
  // centre that was set, or the object's origin if none was.
  if (record_ && !record_->structureDirty) return record_->com;
  return comSet_ ? com_ : Vec3{0, 0, 0};
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  // Testing comSet_ as well lets a first call with (0,0,0) through: it replaces the computed
  // centre even though com_ already holds that value.
  if (comSet_ && local == com_) return;
  comSet_ = true;
  com_ = local;
  if (PhysicsWorld* w = record_ ? WorldOf(*this) : nullptr) w->BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
  if (!comSet_) return;
  comSet_ = false;
  if (PhysicsWorld* w = record_ ? WorldOf(*this) : nullptr) w->BodyChanged(this);
}

Vec3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

Vec3 Rigidbody::velocity() const {
  const btRigidBody* b = Built(record_);
  return b ? ToGlm(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
  if (btRigidBody* b = Built(record_)) {
    // Setting the velocity the body already has returns before activate(), so repeating it each
    // frame does not keep a resting body awake. A change to zero is written without waking it
    // either.
    if (ToGlm(b->getLinearVelocity()) == v) return;
    b->setLinearVelocity(ToBt(v));
    if (!Zero(v)) b->activate();
  } else {
    velocity_ = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* b = Built(record_);
  return b ? ToGlm(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
  if (btRigidBody* b = Built(record_)) {
    if (ToGlm(b->getAngularVelocity()) == w) return;
    b->setAngularVelocity(ToBt(w));
    if (!Zero(w)) b->activate();
  } else {
    angularVelocity_ = w;
  }
}

// Adds the spin's share, the cross product of angular velocity and arm. Spinning at (0,0,2), a
// point (1,0,0) from the centre of mass gains (0,2,0).
Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetPosition(Vec3 p) { transform().SetPosition(p); }
void Rigidbody::SetRotation(Quat q) { transform().SetRotation(q); }

// A null worldPoint means the centre of mass, so there is no arm and no torque.
void Rigidbody::ApplyForce(Vec3 force, const Vec3* worldPoint) {
  if (Zero(force)) return;
  const Vec3 arm = worldPoint ? *worldPoint - worldCenterOfMass() : Vec3{0, 0, 0};
  if (btRigidBody* b = Built(record_)) {
    // Bullet does not wake a body when a force is added, so it is activated first.
    b->activate();
    if (worldPoint)
      b->applyForce(ToBt(force), ToBt(arm));
    else
      b->applyCentralForce(ToBt(force));
  } else {
    // An off-centre force equals the same force at the centre plus the torque arm x force, so the
    // two sums can wait separately for the body.
    pendingForce_ += force;
    pendingTorque_ += glm::cross(arm, force);
  }
}

void Rigidbody::ApplyImpulse(Vec3 impulse, const Vec3* worldPoint) {
  if (Zero(impulse)) return;
  if (btRigidBody* b = Built(record_)) {
    b->activate();
    if (worldPoint)
      b->applyImpulse(ToBt(impulse), ToBt(*worldPoint - worldCenterOfMass()));
    else
      b->applyCentralImpulse(ToBt(impulse));
  } else {
    // An impulse is mass times velocity change: 10 on a mass of 2 adds 5.
    velocity_ += impulse / mass_;
  }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      ApplyForce(force, nullptr);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a mass of
      // 4 becomes a force of 12. VelocityChange does the same with an impulse.
      ApplyForce(force * mass_, nullptr);
      break;
    case ForceMode::Impulse:
      ApplyImpulse(force, nullptr);
      break;
    case ForceMode::VelocityChange:
      ApplyImpulse(force * mass_, nullptr);
      break;
  }
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      ApplyForce(force, &worldPoint);
      break;
    case ForceMode::Acceleration:
      ApplyForce(force * mass_, &worldPoint);
      break;
    case ForceMode::Impulse:
      ApplyImpulse(force, &worldPoint);
      break;
    case ForceMode::VelocityChange:
      ApplyImpulse(force * mass_, &worldPoint);
      break;
  }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (Zero(torque)) return;
  btRigidBody* b = Built(record_);
  if (!b) {
    if (mode == ForceMode::Force)
      pendingTorque_ += torque;
    else if (mode == ForceMode::VelocityChange)
      angularVelocity_ += torque;
    return;
  }
  b->activate();
  const btVector3 t = ToBt(torque);
  // Bullet offers the inverse world inertia, so it is inverted back. Acceleration and
  // VelocityChange multiply by it to cancel the inertia, giving the same spin whatever the body's
  // shape.
  const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      b->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      b->applyTorque(inertia * t);
      break;
    case ForceMode::Impulse:
      b->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      b->applyTorqueImpulse(inertia * t);
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vec3 centre = worldCenterOfMass();
  const float distance = glm::length(centre - position);
  if (radius > 0 && distance > radius) return;
  // With radius 10 and distance 4 the fade is 0.6, so a force of 100 pushes with 60. A radius of
  // zero or less means neither fade nor limit.
  const float fade = radius > 0 ? 1 - distance / radius : 1;
  // Only the direction uses the lowered centre; the distance above is from the real position. If
  // the two centres coincide there is no direction to normalize, and the push goes straight up.
  Vec3 away = centre - (position - Vec3{0, upwardsModifier, 0});
  away = glm::length(away) > 1e-6f ? glm::normalize(away) : Vec3{0, 1, 0};
  AddForce(away * (force * fade), mode);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* b = Built(record_);
  return b && !b->isActive();
}

void Rigidbody::WakeUp() {
  // The true forces activation even on static and kinematic bodies, which a plain activate()
  // leaves alone.
  if (btRigidBody* b = Built(record_)) b->activate(true);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->Register(this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->Unregister(this);
}

}  // namespace engine
