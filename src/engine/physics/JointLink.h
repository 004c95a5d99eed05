#pragma once
// The Bullet side of a CharacterJoint: a six-axis constraint with the linear axes locked and
// the angular axes limited, hard limits by the constraint, soft limits by spring and damper
// torques applied before each step (kept within what a step can integrate stably), and the
// projection that snaps a drifted body back onto its anchor after the step.
#include "engine/physics/PhysicsRecords.h"

namespace engine::physics_detail {

class JointLink {
 public:
  static void Build(JointRecord& j);
  static void ApplySprings(JointRecord& j, float dt);
  static void Project(JointRecord& j);
};

}  // namespace engine::physics_detail
