/*
 * Turns the colliders grouped under one Rigidbody into a Bullet body. Rebuild places the parts in
 * the object's frame, weighs them by volume into a centre of mass and a unit inertia, and fills a
 * compound around that centre. ApplySettings scales the unit inertia by the mass, so it needs a
 * finished Rebuild. Bullet's transform sits at the centre of mass while b.pose stays the object's
 * own pose; BodyFrame leads from one to the other.
 */
#include "engine/physics/BodyBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace engine::physics_detail {

namespace {

// Speeds, in units and radians per second, below which Bullet may let a body fall asleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Inertia of the parts about `centre`, per unit of total mass, as the diagonal of the
// summed tensor in the body's axes.
Vec3 UnitInertia(const BodyRecord& b, Vec3 centre, float totalVolume) {
  glm::mat3 tensor(0.0f);
  for (const ColliderRecord* part : b.parts) {
    const float m = part->volume / totalVolume;
    btVector3 local;
    part->shape->calculateLocalInertia(m, local);
    const glm::mat3 r = glm::mat3_cast(part->pose.rotation);
    const glm::mat3 own(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
    // Turns the part's diagonal inertia from its own axes into the body's.
    tensor += r * own * glm::transpose(r);
    const Vec3 d = part->pose.position - centre;
    // Parallel axis theorem: a part with m = 0.5 at d = (2, 0, 0) adds 0.5 * (4 - 4, 4, 4) = (0,
    // 2, 2) on the diagonal.
    tensor += m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
  }
  const Vec3 diag{tensor[0][0], tensor[1][1], tensor[2][2]};
  // Bullet takes a zero inertia as one that cannot be turned, so tiny values are raised.
  return glm::max(diag, Vec3(1e-4f));
}

void FillCompound(BodyRecord& b) {
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
  for (size_t i = 0; i < b.parts.size(); ++i) {
    ColliderRecord* part = b.parts[i];
    const Pose& p = part->pose;
    compound->addChildShape(ToBt(p.position - b.com, p.rotation), part->shape.get());
    // Children must keep the order of b.parts: the contact code looks a part up by this index.
    part->childIndex = static_cast<int>(i);
  }
  if (b.body) b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);  // the old one is freed only after the body let go of it
}

}  // namespace

Pose BodyBuilder::ObjectPose(const GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

Pose BodyBuilder::ShapePose(const Collider& c) {
  const Transform& t = c.transform();
  return {t.TransformPoint(ShapeFactory::LocalCenter(c)), t.rotation()};
}

Pose BodyBuilder::RelativePose(const Pose& body, const Pose& shape) {
  const Quat inv = glm::inverse(body.rotation);
  // Body at (2, 0, 0) turned 90 degrees about y, shape at (2, 0, -1): the offset (0, 0, -1) turns
  // back to (1, 0, 0).
  return {inv * (shape.position - body.position), glm::normalize(inv * shape.rotation)};
}

btTransform BodyBuilder::BodyFrame(const Pose& objectPose, Vec3 com) {
  return ToBt(objectPose.position + objectPose.rotation * com, objectPose.rotation);
}

void BodyBuilder::Rebuild(BodyRecord& b) {
  const Rigidbody& rb = *b.rb;
  b.pose = ObjectPose(*rb.gameObject());
  float volume = 0;
  Vec3 weighted{0, 0, 0};
  for (ColliderRecord* part : b.parts) {
    part->pose = RelativePose(b.pose, ShapePose(*part->collider));
    volume += part->volume;
    weighted += part->pose.position * part->volume;
  }
  // Volumes 1 at x = 0 and 3 at x = 2 give x = 6 / 4 = 1.5. Without volume the object's origin
  // serves.
  b.autoCom = volume > 0 ? weighted / volume : Vec3{0, 0, 0};
  b.unitInertia = volume > 0 ? UnitInertia(b, b.autoCom, volume) : Vec3{1, 1, 1};
  b.com = rb.comSet_ ? rb.com_ : b.autoCom;
  // A body that exists is kept, and with it its velocity; the stored velocities are handed over
  // just at creation.
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, nullptr);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  }
  FillCompound(b);
  b.body->setWorldTransform(BodyFrame(b.pose, b.com));
  // Both transforms must agree, or Bullet could take the jump for motion.
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
}

void BodyBuilder::ApplySettings(BodyRecord& b, Vec3 gravity) {
  const Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool kinematic = rb.isKinematic();
  const float mass = kinematic ? 0 : rb.mass();
  body.setMassProps(mass, ToBt(b.unitInertia * mass));
  body.updateInertiaTensor();
  // Read after setMassProps, which itself sets or clears the static flag according to the mass.
  int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags = kinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                    : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  body.setCollisionFlags(flags);
  // Forced, because setActivationState refuses to leave DISABLE_DEACTIVATION.
  if (kinematic)
    body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION)
    body.forceActivationState(ACTIVE_TAG);
  const bool gravityOn = rb.useGravity() && !kinematic;
  // The flag keeps the world from putting its own gravity on the body when it is added.
  body.setFlags(gravityOn ? 0 : BT_DISABLE_WORLD_GRAVITY);
  // Bullet stores gravity as a force, so the mass must be set by now.
  body.setGravity(gravityOn ? ToBt(gravity) : btVector3(0, 0, 0));
  body.setAngularFactor(rb.freezeRotation() ? 0 : 1);
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && b.compound) {
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // Half extents (0.1, 0.5, 0.5) give a threshold of 0.1 and a swept radius of 0.08: a step
    // longer than the thinnest half is swept.
    const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    body.setCcdMotionThreshold(0);
  }
  // No real step matches -1, so the next UpdateDamping writes its values again.
  b.dampedDt = -1;
}

void BodyBuilder::MoveCenterOfMass(BodyRecord& b, Vec3 com) {
  // Works from b.pose, which must be current: the object stays there while the body's frame
  // shifts.
  const Pose object = b.pose;
  b.com = com;
  for (ColliderRecord* part : b.parts)
    b.compound->updateChildTransform(part->childIndex,
                                     ToBt(part->pose.position - com, part->pose.rotation), false);
  b.compound->recalculateLocalAabb();
  b.body->setWorldTransform(BodyFrame(object, com));
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
}

// Bullet damps as v *= (1 - d)^dt; the drag the game sets means v *= 1 / (1 + drag * dt).
void BodyBuilder::UpdateDamping(BodyRecord& b, float dt) {
  const Rigidbody& rb = *b.rb;
  if (dt == b.dampedDt && rb.drag() == b.dampedDrag && rb.angularDrag() == b.dampedAngularDrag)
    return;
  auto damping = [dt](float drag) {
    // Drag 1 at dt 0.5 wants a factor of 1 / 1.5 = 0.667 a step; d = 1 - 0.667^2 = 0.556, and
    // Bullet's (1 - d)^0.5 gives 0.667 back.
    return drag <= 0 || dt <= 0 ? 0.0f : 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
  };
  b.body->setDamping(damping(rb.drag()), damping(rb.angularDrag()));
  b.dampedDt = dt;
  b.dampedDrag = rb.drag();
  b.dampedAngularDrag = rb.angularDrag();
}

}  // namespace engine::physics_detail
