#pragma once
// What a view can see: the six planes of its clip matrix, and whether a sphere lies within.
#include <algorithm>

#include "engine/core/MathUtil.h"

namespace engine {

// The six planes of the view volume (rows of the clip matrix), normalised, facing inwards.
inline void ViewPlanes(const Mat4& viewProjection, Vec4 (&planes)[6]) {
  const glm::mat4 m = glm::transpose(viewProjection);
  const Vec4 rows[4] = {m[0], m[1], m[2], m[3]};
  const Vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                       rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (int i = 0; i < 6; ++i) {
    const float len = glm::length(Vec3(raw[i]));
    planes[i] = len < 1e-12f ? Vec4(0, 0, 0, 1) : raw[i] / len;  // a degenerate plane keeps all
  }
}

// A bounding sphere against the planes. Without early exits: whether a sphere is in view
// follows no pattern a branch predictor could learn, and six planes cost less than a miss.
inline bool InView(const Vec4 (&planes)[6], Vec3 centre, float radius) {
  float nearest = glm::dot(Vec3(planes[0]), centre) + planes[0].w;
  for (int i = 1; i < 6; ++i)
    nearest = std::min(nearest, glm::dot(Vec3(planes[i]), centre) + planes[i].w);
  return nearest >= -radius;
}

}  // namespace engine
