#pragma once
// A rectangle on the ground, turned about y: the footprint of a bay, an obstacle or a car.
// Used to check that a level makes sense before it is built.
#include "engine/core/MathUtil.h"

namespace game {

struct Footprint {
  engine::Vec2 centre{0, 0};  // x, z
  engine::Vec2 half{1, 1};    // half width (local x) and half length (local z)
  float yaw = 0;              // degrees; a positive turn takes +z toward +x

  static Footprint At(engine::Vec3 position, float yaw, engine::Vec2 size) {
    return {{position.x, position.z}, size * 0.5f, yaw};
  }

  engine::Vec2 Right() const;    // local +x on the ground
  engine::Vec2 Forward() const;  // local +z on the ground
  // The point in this footprint's own axes (x across, y along).
  engine::Vec2 ToLocal(engine::Vec2 worldXZ) const;
  bool Contains(engine::Vec2 worldXZ, float margin = 0) const;
  // True when the two rectangles share more than a touching edge.
  bool Overlaps(const Footprint& other) const;
};

}  // namespace game
