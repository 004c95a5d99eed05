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
  // circles: radius < 0 for one that shows nothing), in place order.
  const std::vector<PatchRun>& Pick(const std::vector<Vec4>& circles, const Mat4& viewProjection);
  const std::vector<PatchRun>& runs() const { return runs_; }

 private:
  std::vector<PatchRun> runs_;
  std::vector<uint8_t> shown_;  // by patch, of the last Pick
};

}  // namespace engine
