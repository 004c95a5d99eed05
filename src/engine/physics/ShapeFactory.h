#pragma once
// Makes the Bullet shape of a collider at a given world scale, with its volume and, for
// hulls, the face planes the ray casts use.
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine::physics_detail {

class ShapeFactory {
 public:
  static void Build(ColliderRecord& rec, Vec3 worldScale, float margin);
  // The shape's centre in its object's space (before scale).
  static Vec3 LocalCenter(const Collider& c);
};

}  // namespace engine::physics_detail
