#pragma once
// What a view can see: the six planes of its clip matrix, and whether a sphere lies within.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A sphere of the scene's lists (centre, radius; radius < 0 for none).
inline bool SphereInView(const Vec4 (&planes)[6], Vec4 sphere) {
  return sphere.w >= 0 && InView(planes, Vec3(sphere), sphere.w);
}

// Marks in `in` (1 or 0) which of `count` spheres (centre, radius; radius < 0 for none) lie
// in the view, four at a time where the machine allows it; returns how many do. The same
// sums in the same order as InView, so the two always agree.
inline int SpheresInView(const Vec4 (&planes)[6], const Vec4* spheres, size_t count, uint8_t* in) {
  int seen = 0;
  size_t i = 0;
#if defined(__SSE2__)
  __m128 px[6], py[6], pz[6], pw[6];
  for (int k = 0; k < 6; ++k) {
    px[k] = _mm_set1_ps(planes[k].x);
    py[k] = _mm_set1_ps(planes[k].y);
    pz[k] = _mm_set1_ps(planes[k].z);
    pw[k] = _mm_set1_ps(planes[k].w);
  }
  const auto distance = [&](int k, __m128 x, __m128 y, __m128 z) {
    return _mm_add_ps(
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(px[k], x), _mm_mul_ps(py[k], y)), _mm_mul_ps(pz[k], z)),
        pw[k]);
  };
  for (; i + 4 <= count; i += 4) {
    __m128 x = _mm_loadu_ps(&spheres[i].x), y = _mm_loadu_ps(&spheres[i + 1].x);
    __m128 z = _mm_loadu_ps(&spheres[i + 2].x), r = _mm_loadu_ps(&spheres[i + 3].x);
    _MM_TRANSPOSE4_PS(x, y, z, r);  // now the four centres' x, y and z, and their radii
    __m128 nearest = distance(0, x, y, z);
    for (int k = 1; k < 6; ++k) nearest = _mm_min_ps(nearest, distance(k, x, y, z));
    const __m128 radius = r;
    const __m128 shown = _mm_and_ps(_mm_cmpge_ps(radius, _mm_setzero_ps()),
                                    _mm_cmpge_ps(nearest, _mm_sub_ps(_mm_setzero_ps(), radius)));
    const int mask = _mm_movemask_ps(shown);
    for (int k = 0; k < 4; ++k) in[i + static_cast<size_t>(k)] = (mask >> k) & 1;
    seen += __builtin_popcount(static_cast<unsigned>(mask));
  }
#endif
  for (; i < count; ++i) {
    in[i] = SphereInView(planes, spheres[i]);
    seen += in[i];
  }
  return seen;
}

}  // namespace engine
