/*
 * Copies the shadow patches whose bounding sphere reaches into the view volume to a vector kept
 * between calls, whole patches at a time and in their original order. The next Pick overwrites
 * what the returned reference shows.
 */
#include "engine/render/gl/VisibleShadows.h"

#include <algorithm>

#include "engine/render/gl/ViewVolume.h"

namespace engine {

namespace {

Vec3 At(const BlobVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

}  // namespace

const std::vector<BlobVertex>& VisibleShadows::Pick(const std::vector<BlobVertex>& all,
                                                    const Mat4& viewProjection) {
  Vec4 planes[6];
  ViewPlanes(viewProjection, planes);
  visible_.clear();
  constexpr size_t n = BlobShadows::kPatchVertices;
  for (size_t first = 0; first + n <= all.size(); first += n) {
    const BlobVertex* patch = &all[first];
    // The longer diagonal (0 to 2 or 1 to 5) is the patch's bounding circle's diameter.
    const Vec3 a = At(patch[0]), c = At(patch[2]);
    // Midpoint of one diagonal; the sphere covers the other diagonal too as long as both share
    // that midpoint, as in a parallelogram.
    const Vec3 centre = (a + c) * 0.5f;
    const float radius =
        0.5f * std::max(glm::distance(a, c), glm::distance(At(patch[1]), At(patch[5])));
    if (InView(planes, centre, radius)) visible_.insert(visible_.end(), patch, patch + n);
  }
  return visible_;
}

}  // namespace engine
