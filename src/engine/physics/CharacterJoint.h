#pragma once
// A ball joint with limited twist and swing, hanging this object's Rigidbody from
// `connectedBody` (or from the world when that is null). The joint's frame is built from
// `axis` (the twist axis) and `swingAxis` (the first swing axis; the second is their cross
// product). Twist is limited to [lowTwistLimit, highTwistLimit], the swings to
// ±swing1Limit and ±swing2Limit, in degrees. With a limit spring the limits are soft: past a
// limit the spring and damper pull back; without one they are hard and bounce with the
// limit's bounciness. Projection snaps the body back onto the anchor when the joint has
// drifted more than projectionDistance. The anchors are taken as they are when the joint is
// first simulated; call Apply() after changing the settings of a joint already simulated.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

class Rigidbody;

struct SoftJointLimit {
  float limit = 0;  // degrees
  float bounciness = 0;
  float contactDistance = 0;
};

struct SoftJointLimitSpring {
  float spring = 0;  // torque per radian past the limit
  float damper = 0;  // torque per radian per second past the limit
};

class CharacterJoint : public Component {
 public:
  Rigidbody* connectedBody = nullptr;
  Vec3 anchor{0, 0, 0};  // in this object's space
  Vec3 axis{1, 0, 0};
  Vec3 swingAxis{0, 1, 0};
  SoftJointLimitSpring twistLimitSpring;
  SoftJointLimitSpring swingLimitSpring;
  SoftJointLimit lowTwistLimit{-20, 0, 0};
  SoftJointLimit highTwistLimit{70, 0, 0};
  SoftJointLimit swing1Limit{40, 0, 0};
  SoftJointLimit swing2Limit{40, 0, 0};
  bool enableProjection = false;
  float projectionDistance = 0.1f;
  float projectionAngle = 180;
  bool enablePreprocessing = true;  // kept for scenes; the solver has no such pass
  bool enableCollision = false;     // the two bodies collide with each other

  // Rebuilds the joint from the current settings at the next step.
  void Apply();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
