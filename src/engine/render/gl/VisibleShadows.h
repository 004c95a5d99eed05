#pragma once
// The blob-shadow patches a view can see. The frame's patches cover every caster of the scene,
// and a parking lot has as many behind the camera as before it; the software rasteriser pays
// per vertex for every one it is sent, seen or not. The patches stay where BlobShadows keeps
// them (and where the GPU has a copy); a view is sent runs of them.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/BlobShadows.h"

namespace engine {

class VisibleShadows {
 public:
  // Hidden patches between two runs up to this many are drawn with them: a few more corners
  // cost less than another draw.
  static constexpr uint32_t kBridge = 2;

  // The runs of patches that reach into the view, by the circle around each (BlobShadows'
  // circles: radius < 0 for one that shows nothing), in place order. In the view of the last
  // Pick, one change of the patches on (`changes`), only the changed ones are looked at again.
  const std::vector<PatchRun>& Pick(const std::vector<Vec4>& circles, const PatchChanges& changes,
                                    const Mat4& viewProjection);
  const std::vector<PatchRun>& runs() const { return runs_; }

 private:
  // Only the patches at `places` may have changed: true when it could look at them alone.
  bool Repick(const std::vector<Vec4>& circles, const PatchChanges& changes,
              const Mat4& viewProjection);
  void MakeRuns();
  std::vector<PatchRun> runs_;
  std::vector<uint8_t> shown_;  // by patch, of the last Pick
  Vec4 planes_[6];
  Mat4 viewProjection_{0};
  uint64_t picked_ = 0;  // the patches' revision at the last Pick
};

}  // namespace engine
