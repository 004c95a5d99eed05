#pragma once
// The physics world's books on each collider, body and joint: the Bullet objects made for
// them and what was last synchronised. Only the physics sources include this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/physics/TransformStamp.h"

namespace engine {
class Collider;
class Rigidbody;
class CharacterJoint;
class GameObject;
}  // namespace engine

namespace engine::physics_detail {

// What a btCollisionObject's user pointer points at.
enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };

struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

// Equal up to float noise.
bool SameVec(Vec3 a, Vec3 b);

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's object's, kept at hand for the checks
  uint32_t id = 0;                       // creation order: makes event order reproducible
  std::unique_ptr<btCollisionShape> shape;
  std::vector<Vec4> hullPlanes;  // mesh hulls: n.x, n.y, n.z, d with n·p + d <= 0 inside
  float volume = 0;
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
  BodyRecord* body = nullptr;                 // the body it is a part (or trigger) of
  int childIndex = -1;                        // in the body's compound
  Pose pose;                                  // last placement given to Bullet
  std::vector<const Transform*> followedBy;   // a static one: its object and those above it
  Vec3 scale{1, 1, 1};
  bool builtAsTrigger = false;
  bool shapeDirty = true;
  bool removed = false;
};

struct BodyRecord {
  Rigidbody* rb = nullptr;
  uint32_t id = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRecord*> parts;     // solid colliders, in compound order
  std::vector<ColliderRecord*> triggers;  // trigger colliders riding on the body
  Pose pose;                              // the object's placement last synchronised
  TransformStamp stamp;                   // the same, for a cheap test of change
  Vec3 com{0, 0, 0};                      // centre of mass in use, object space
  Vec3 autoCom{0, 0, 0};                  // centre of the colliders' volumes
  Vec3 unitInertia{1, 1, 1};              // inertia about autoCom for a mass of 1
  bool structureDirty = true;
  bool inWorld = false;
  bool aabbStale = false;  // moved by a step since its box was last refreshed
  bool removed = false;
  float dampedDt = -1, dampedDrag = -1, dampedAngularDrag = -1;
};

struct JointRecord {
  CharacterJoint* joint = nullptr;
  BodyRecord* a = nullptr;  // the joint's own body
  BodyRecord* b = nullptr;  // the connected body, or null for the world
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  btTransform frameA, frameB;  // in the bodies' centre-of-mass frames
  bool dirty = true;
  bool removed = false;
};

}  // namespace engine::physics_detail
