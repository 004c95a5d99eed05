#pragma once
// The blob-shadow patches a view can see. The frame's patches cover every caster of the scene,
// and a parking lot has as many behind the camera as before it; the software rasteriser pays
// per vertex for every one it is sent, seen or not.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/BlobShadows.h"

namespace engine {

class VisibleShadows {
 public:
  // The patches of `all` (BlobShadows' vertices) that reach into the view, by the circle
  // around each (BlobShadows' circles: radius < 0 for one that shows nothing).
  const std::vector<BlobVertex>& Pick(const std::vector<BlobVertex>& all,
                                      const std::vector<Vec4>& circles, const Mat4& viewProjection);
  const std::vector<BlobVertex>& vertices() const { return visible_; }

 private:
  std::vector<BlobVertex> visible_;
  std::vector<uint8_t> shown_;  // by patch, of the last Pick
};

}  // namespace engine
