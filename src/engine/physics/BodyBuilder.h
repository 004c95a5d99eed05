#pragma once
// Builds a rigid body's Bullet side from its colliders: the compound of its parts placed
// around the centre of mass, the mass and inertia, and the settings of the Rigidbody.
// Inertia is taken about the colliders' own centre and kept when the centre of mass is
// moved by hand, so a lowered centre of mass rights a body without making it sluggish.
#include "engine/physics/PhysicsRecords.h"

namespace engine::physics_detail {

class BodyBuilder {
 public:
  // The world placement of a collider's shape: its object's rotation at its scaled centre.
  static Pose ShapePose(const Collider& c);
  // A part's placement relative to its body's object.
  static Pose RelativePose(const Pose& body, const Pose& shape);
  static Pose ObjectPose(const GameObject& object);
  static btTransform BodyFrame(const Pose& objectPose, Vec3 com);

  // New compound, centre of mass and inertia from b.parts (their shapes built).
  static void Rebuild(BodyRecord& b);
  static void ApplySettings(BodyRecord& b, Vec3 gravity);
  // Moves the centre of mass without taking the body out of the world.
  static void MoveCenterOfMass(BodyRecord& b, Vec3 com);
  static void UpdateDamping(BodyRecord& b, float dt);
};

}  // namespace engine::physics_detail
