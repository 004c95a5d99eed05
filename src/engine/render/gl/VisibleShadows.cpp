#include "engine/render/gl/VisibleShadows.h"

#include "engine/render/gl/ViewVolume.h"

namespace engine {

const std::vector<PatchRun>& VisibleShadows::Pick(const std::vector<Vec4>& circles,
                                                  const PatchChanges& changes,
                                                  const Mat4& viewProjection) {
  if (Repick(circles, changes, viewProjection)) return runs_;
  ViewPlanes(viewProjection, planes_);
  viewProjection_ = viewProjection;
  picked_ = changes.revision;
  shown_.resize(circles.size());
  SpheresInView(planes_, circles.data(), circles.size(), shown_.data());
  MakeRuns();
  return runs_;
}

bool VisibleShadows::Repick(const std::vector<Vec4>& circles, const PatchChanges& changes,
                            const Mat4& viewProjection) {
  if (changes.revision == 0 || viewProjection != viewProjection_ ||
      circles.size() != shown_.size())
    return false;
  if (changes.revision == picked_) return true;
  if (changes.before != picked_ || !changes.places) return false;
  bool flipped = false;
  for (uint32_t place : *changes.places) {
    const uint8_t now = SphereInView(planes_, circles[place]);
    flipped |= now != shown_[place];
    shown_[place] = now;
  }
  picked_ = changes.revision;
  if (flipped) MakeRuns();
  return true;
}

void VisibleShadows::MakeRuns() {
  runs_.clear();
  const uint32_t patches = static_cast<uint32_t>(shown_.size());
  for (uint32_t i = 0; i < patches; ++i) {
    if (!shown_[i]) continue;
    if (!runs_.empty() && i - (runs_.back().first + runs_.back().count) <= kBridge)
      runs_.back().count = i + 1 - runs_.back().first;
    else
      runs_.push_back({i, 1});
  }
}

}  // namespace engine
