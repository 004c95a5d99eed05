#pragma once
// Ray casts against the world's colliders: Bullet's broadphase finds the candidates by their
// boxes, then each shape is met exactly (sphere, box, hull planes). A ray that starts inside
// a shape does not hit it, so a wheel's ray from its own centre sees only the ground.
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {

class RayQuery {
 public:
  struct Options {
    float maxDistance;
    int layerMask;
    bool hitTriggers;
  };
  // Every collider hit, nearest first.
  static std::vector<RaycastHit> All(btCollisionWorld& world, Vec3 origin, Vec3 direction,
                                     const Options& options);
};

}  // namespace engine
