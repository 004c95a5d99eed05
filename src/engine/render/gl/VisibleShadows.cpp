#include "engine/render/gl/VisibleShadows.h"

#include <algorithm>

#include "engine/render/gl/ViewVolume.h"

namespace engine {

const std::vector<BlobVertex>& VisibleShadows::Pick(const std::vector<BlobVertex>& all,
                                                    const std::vector<Vec4>& circles,
                                                    const Mat4& viewProjection) {
  Vec4 planes[6];
  ViewPlanes(viewProjection, planes);
  visible_.clear();
  constexpr size_t n = BlobShadows::kPatchVertices;
  const size_t patches = std::min(circles.size(), all.size() / n);
  for (size_t i = 0; i < patches; ++i) {
    const Vec4 c = circles[i];
    if (c.w < 0 || !InView(planes, Vec3(c), c.w)) continue;
    const BlobVertex* patch = &all[i * n];
    visible_.insert(visible_.end(), patch, patch + n);
  }
  return visible_;
}

}  // namespace engine
