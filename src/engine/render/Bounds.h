/*
 * The corners are worked out from the stored centre and half-size on each call, and growing the
 * box rebuilds both through SetMinMax.
 */
#pragma once
// An axis-aligned box given by its centre and half-size.
#include <algorithm>

#include "engine/core/MathUtil.h"

namespace engine {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  void SetMinMax(Vec3 lo, Vec3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  // A default box counts as the origin point: adding (2, 0, 0) gives centre (1, 0, 0) and extents
  // (1, 0, 0).
  void Encapsulate(Vec3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  bool Contains(Vec3 p) const {
    const Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
};

}  // namespace engine
