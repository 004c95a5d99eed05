#pragma once
// Soft dark patches on the ground under objects whose renderer casts a shadow: cheap
// contact shadows instead of shadow maps, which a software rasteriser could not afford.
// A patch follows the object's footprint (a car's rounded rectangle, turned with the car)
// and fades as the object rises above the ground. Flat things (the ground, painted lines)
// and things reaching below the ground (the patch would cut through them) cast none.
// Builds triangles only; GlEffectsPass draws them.
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class MeshRenderer;

struct BlobVertex {
  float position[3];
  float local[2];  // footprint coordinates: +-1 is the object's outline
  float strength;
};

class BlobShadows {
 public:
  float groundHeight = 0;      // world y the patches lie on
  float fadeHeight = 3;        // no patch for objects this far above the ground
  float strength = 0.5f;       // darkening right under a grounded object
  float minimumHeight = 0.1f;  // thinner objects are flat and cast nothing

  void Build(const std::vector<const MeshRenderer*>& renderers);
  // With each renderer's object-to-world matrix already worked out (in step with renderers).
  void Build(const std::vector<const MeshRenderer*>& renderers, const std::vector<Mat4>& matrices);
  const std::vector<BlobVertex>& vertices() const { return vertices_; }
  int casters() const { return static_cast<int>(vertices_.size() / 6); }

 private:
  void Add(const MeshRenderer& r, const Mat4& model);
  std::vector<BlobVertex> vertices_;
};

}  // namespace engine
