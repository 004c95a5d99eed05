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
  for (size_t first = 0; first + kPatchVertices <= all.size(); first += kPatchVertices) {
    const BlobVertex* patch = &all[first];
    // A parallelogram as two triangles (corners 0 1 2 and 0 2 3): its diagonals run from
    // vertex 0 to 2 and from 1 to 5, and the longer one is its bounding circle's diameter.
    const Vec3 a = At(patch[0]), c = At(patch[2]);
    const Vec3 centre = (a + c) * 0.5f;
    const float radius =
        0.5f * std::max(glm::distance(a, c), glm::distance(At(patch[1]), At(patch[5])));
    if (InView(planes, centre, radius))
      visible_.insert(visible_.end(), patch, patch + kPatchVertices);
  }
  return visible_;
}

}  // namespace engine
