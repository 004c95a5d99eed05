#pragma once
// What a contact event tells each side. `collider`, `rigidbody` and `gameObject` describe
// the OTHER side; `thisCollider` is the receiver's own collider that was touched (a child
// collider of a compound body names its own object).
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};  // from the other collider towards this one
  float separation = 0;  // negative while the two overlap
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's rigid body, or null for a static one
  GameObject* gameObject = nullptr;  // the other collider's object (compare its tag)
  Collider* thisCollider = nullptr;
  Vec3 relativeVelocity{0, 0, 0};  // this side's velocity minus the other's, at the contact
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
