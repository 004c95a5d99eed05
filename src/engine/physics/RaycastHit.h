#pragma once
// One place where a ray met a collider.
#include "engine/core/MathUtil.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};  // the surface normal where the ray entered
  float distance = 0;    // from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's rigid body, or null
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
