#include "engine/render/gl/VisibleShadows.h"

#include "engine/render/gl/ViewVolume.h"

namespace engine {

const std::vector<PatchRun>& VisibleShadows::Pick(const std::vector<Vec4>& circles,
                                                  const Mat4& viewProjection) {
  Vec4 planes[6];
  ViewPlanes(viewProjection, planes);
  const uint32_t patches = static_cast<uint32_t>(circles.size());
  shown_.resize(patches);
  SpheresInView(planes, circles.data(), patches, shown_.data());
  runs_.clear();
  for (uint32_t i = 0; i < patches; ++i) {
    if (!shown_[i]) continue;
    if (!runs_.empty() && i - (runs_.back().first + runs_.back().count) <= kBridge)
      runs_.back().count = i + 1 - runs_.back().first;
    else
      runs_.push_back({i, 1});
  }
  return runs_;
}

}  // namespace engine
