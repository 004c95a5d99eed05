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
  // A caster's patch as last worked out, kept while its renderer, mesh, look and placement
  // stay the same (most of a level stands still).
  struct Patch {
    const MeshRenderer* renderer = nullptr;
    const void* mesh = nullptr;
    unsigned revision = 0;
    bool flat = false;  // the first material is see-through or unlit
    Mat4 model{0};
    int vertices = 0;  // 0 or 6
    BlobVertex quad[6];
  };
  void Add(const MeshRenderer& r, const Mat4& model, size_t index);
  // Appends the patch's vertices to `out` (none when it casts nothing).
  int Work(const MeshRenderer& r, const Mat4& model, BlobVertex* out) const;
  std::vector<BlobVertex> vertices_;
  std::vector<Patch> patches_;  // by the renderer's place in the list
  float settings_[4] = {};      // groundHeight, fadeHeight, strength, minimumHeight of patches_
};

}  // namespace engine
