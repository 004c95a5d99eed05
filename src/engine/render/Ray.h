#pragma once
// A half-line in world space, as camera picking and ray casts use it.
#include "engine/core/MathUtil.h"

namespace engine {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
