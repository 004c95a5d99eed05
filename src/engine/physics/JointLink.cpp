/*
 * Carries a CharacterJoint over to Bullet's six-axis constraint. Build takes the frames from the
 * bodies' present poses, locks the three linear axes and gives hard angular limits to the solver.
 * Axes with a limit spring are left free there, and ApplySprings holds them with torques instead.
 * Project moves the joint's own body back when it has drifted too far. Both rely on the constraint
 * or frames Build stored, so Build comes first.
 */
#include "engine/physics/JointLink.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterJoint.h"

namespace engine::physics_detail {

namespace {

constexpr float kHardLimitErp =
    0.5f;  // how fast a hard limit closes the gap to it; more stops short

struct AxisLimits {
  float lo, hi;  // radians
  const SoftJointLimitSpring* spring;
  float bounciness;
};

// Axis 0 is the twist with separate ends; 1 and 2 are swings, so a limit of 40 becomes about
// -0.698 to 0.698. Twist has one bounce for both ends, the larger.
AxisLimits LimitsOf(const CharacterJoint& j, int axis) {
  switch (axis) {
    case 0:
      return {j.lowTwistLimit.limit * kDeg2Rad, j.highTwistLimit.limit * kDeg2Rad,
              &j.twistLimitSpring,
              std::max(j.lowTwistLimit.bounciness, j.highTwistLimit.bounciness)};
    case 1:
      return {-j.swing1Limit.limit * kDeg2Rad, j.swing1Limit.limit * kDeg2Rad, &j.swingLimitSpring,
              j.swing1Limit.bounciness};
    default:
      return {-j.swing2Limit.limit * kDeg2Rad, j.swing2Limit.limit * kDeg2Rad, &j.swingLimitSpring,
              j.swing2Limit.bounciness};
  }
}

// A damper without a spring leaves the limit hard.
bool Soft(const AxisLimits& l) { return l.spring->spring > 0; }

// Joint frame in the object's space: x along the twist axis, y along the swing axis made
// square to it (any square direction when the two are parallel), z their cross product.
btMatrix3x3 JointBasis(Vec3 twist, Vec3 swing) {
  Vec3 x = glm::length(twist) > 1e-6f ? glm::normalize(twist) : Vec3{1, 0, 0};
  // Takes out the part of swing along x: x = (1, 0, 0) and swing = (1, 1, 0) leave (0, 1, 0).
  Vec3 y = swing - x * glm::dot(x, swing);
  if (glm::length(y) < 1e-4f)
    y = std::abs(x.y) < 0.9f ? Vec3{0, 1, 0} - x * x.y : Vec3{0, 0, 1} - x * x.z;
  y = glm::normalize(y);
  const Vec3 z = glm::cross(x, y);
  // The constructor reads row by row, so the three axes end up as columns.
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// How hard a body is to turn about `axis` through the anchor it hangs from (0: fixed).
float InverseInertia(const btRigidBody& body, const btVector3& axis, const btVector3& anchor) {
  if (body.getInvMass() == 0) return 0;
  const float own = axis.dot(body.getInvInertiaTensorWorld() * axis);
  if (own <= 0) return 0;
  const btVector3 arm = anchor - body.getCenterOfMassPosition();
  // Inertia about the anchor is the body's own plus mass times squared distance: 2 + 3 * 1 = 5
  // gives 0.2.
  return 1 / (1 / own + arm.cross(axis).length2() / body.getInvMass());
}

btRigidBody& BodyB(const JointRecord& j) {
  return j.b ? *j.b->body : btTypedConstraint::getFixedBody();
}

}  // namespace

void JointLink::Build(JointRecord& j) {
  const CharacterJoint& joint = *j.joint;
  btRigidBody& a = *j.a->body;
  btRigidBody& b = BodyB(j);
  // Bullet's body origin is the centre of mass, so the anchor is shifted by it.
  j.frameA = btTransform(JointBasis(joint.axis, joint.swingAxis), ToBt(joint.anchor - j.a->com));
  const btTransform world = a.getWorldTransform() * j.frameA;
  // Derived from the present poses, so the joint starts without error and its angles count from
  // here.
  j.frameB = b.getWorldTransform().inverse() * world;
  auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, j.frameA, j.frameB, RO_XYZ);
  for (int i = 0; i < 3; ++i) c->setLimit(i, 0, 0);
  for (int i = 0; i < 3; ++i) {
    const AxisLimits l = LimitsOf(joint, i);
    if (Soft(l)) {
      // Bullet treats a lower limit above the upper one as no limit.
      c->setLimit(3 + i, 1, -1);  // free for the solver; the spring torques hold it
    } else {
      c->setLimit(3 + i, l.lo, l.hi);
      c->setBounce(3 + i, l.bounciness);
      c->setParam(BT_CONSTRAINT_STOP_ERP, kHardLimitErp, 3 + i);
    }
  }
  j.constraint = std::move(c);
  j.dirty = false;
}

void JointLink::ApplySprings(JointRecord& j, float dt) {
  btRigidBody& a = *j.a->body;
  btRigidBody& b = BodyB(j);
  // Nothing to do while both sides sleep; the fixed world does not count as awake.
  if (!a.isActive() && !(j.b && b.isActive())) return;
  btGeneric6DofSpring2Constraint& c = *j.constraint;
  // Brings angles and axes up to the bodies' present poses before they are read.
  c.calculateTransforms();
  const btVector3 anchor = c.getCalculatedTransformA().getOrigin();
  for (int i = 0; i < 3; ++i) {
    const AxisLimits l = LimitsOf(*j.joint, i);
    if (!Soft(l)) continue;
    const float angle = c.getAngle(i);
    // Signed: with limits -0.35 and 0.7, an angle of 0.9 gives 0.2 and -0.5 gives -0.15.
    const float excess = angle > l.hi ? angle - l.hi : (angle < l.lo ? angle - l.lo : 0.0f);
    if (excess == 0) continue;
    const btVector3 axis = c.getAxis(i).normalized();
    const float inverse = InverseInertia(a, axis, anchor) + InverseInertia(b, axis, anchor);
    if (inverse <= 0) continue;
    const float inertia = 1 / inverse;
    // Caps keep a stiff spring from overshooting within one step: inertia 0.02 at dt 0.02 allows
    // at most k = 50 and d = 1.
    const float k = std::min(l.spring->spring, inertia / (dt * dt));
    const float d = std::min(l.spring->damper, inertia / dt);
    // Bullet's relative angles grow as the joint's own body turns about these axes.
    const float rate = (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis);
    const btVector3 torque = axis * -(k * excess + d * rate);  // on a; b feels the opposite
    a.applyTorque(torque);
    b.applyTorque(-torque);
  }
}

void JointLink::Project(JointRecord& j) {
  const CharacterJoint& joint = *j.joint;
  if (!joint.enableProjection) return;
  btRigidBody& a = *j.a->body;
  const btTransform anchorB = BodyB(j).getWorldTransform() * j.frameB;
  btTransform body = a.getWorldTransform();
  const btTransform anchorA = body * j.frameA;
  const btQuaternion qa = anchorA.getRotation(), qb = anchorB.getRotation();
  // q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out of
  // its range.
  const float angle = 2 * std::acos(std::min(1.0f, std::abs(qa.dot(qb)))) * kRad2Deg;
  bool moved = false;
  if (angle > joint.projectionAngle) {
    // Solves body * frameA = anchorB, which lines up both rotation and anchor.
    body = anchorB * j.frameA.inverse();
    moved = true;
  }
  // Measured from the pose as corrected above, so a turn just made is not followed by a stale
  // shift.
  const btVector3 gap = anchorB.getOrigin() - (body * j.frameA).getOrigin();
  if (gap.length() > joint.projectionDistance) {
    // Closes the whole gap, not just what exceeds projectionDistance.
    body.setOrigin(body.getOrigin() + gap);
    moved = true;
  }
  if (!moved) return;
  a.setWorldTransform(body);
  a.setInterpolationWorldTransform(body);
}

}  // namespace engine::physics_detail
