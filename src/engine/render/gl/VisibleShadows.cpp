#include "engine/render/gl/VisibleShadows.h"

#include <cstring>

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
  if (changes.revision == 0 || viewProjection != viewProjection_ || circles.size() != shown_.size())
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

namespace {

// The first place from `i` on (or `n`) that is shown, or with `shown` false, that is not.
// Eight places at a time: the patches come in long stretches of one or the other.
uint32_t NextWhere(const uint8_t* places, uint32_t i, uint32_t n, bool shown) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  for (; i + 8 <= n; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, places + i, sizeof eight);
    if (!shown) eight ^= kOnes;  // each place is 0 or 1: now the wanted ones are not 0
    if (eight) return i + static_cast<uint32_t>(__builtin_ctzll(eight) >> 3);
  }
  while (i < n && (places[i] != 0) != shown) ++i;
  return i;
}

}  // namespace

void VisibleShadows::MakeRuns() {
  runs_.clear();
  const uint8_t* shown = shown_.data();
  const uint32_t n = static_cast<uint32_t>(shown_.size());
  for (uint32_t from = NextWhere(shown, 0, n, true); from < n;) {
    const uint32_t to = NextWhere(shown, from, n, false);
    if (!runs_.empty() && from - (runs_.back().first + runs_.back().count) <= kBridge)
      runs_.back().count = to - runs_.back().first;
    else
      runs_.push_back({from, to - from});
    from = NextWhere(shown, to, n, true);
  }
}

}  // namespace engine
