#include "engine/render/gl/VisibleShadows.h"

#include <algorithm>

#include "engine/render/gl/ViewVolume.h"

namespace engine {

const std::vector<BlobVertex>& VisibleShadows::Pick(const std::vector<BlobVertex>& all,
                                                    const std::vector<Vec4>& circles,
                                                    const Mat4& viewProjection) {
  Vec4 planes[6];
  ViewPlanes(viewProjection, planes);
  // Runs of neighbouring patches in view are copied at once.
  constexpr size_t n = BlobShadows::kPatchVertices;
  const size_t patches = std::min(circles.size(), all.size() / n);
  visible_.clear();
  size_t runFrom = 0;
  const auto send = [&](size_t runEnd) {
    visible_.insert(visible_.end(), all.data() + runFrom * n, all.data() + runEnd * n);
  };
  shown_.resize(patches);
  SpheresInView(planes, circles.data(), patches, shown_.data());
  for (size_t i = 0; i < patches; ++i) {
    if (shown_[i]) continue;
    send(i);
    runFrom = i + 1;
  }
  send(patches);
  return visible_;
}

}  // namespace engine
