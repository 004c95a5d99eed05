#pragma once
// Soft dark patches on the ground under objects whose renderer casts a shadow: cheap
// contact shadows instead of shadow maps, which a software rasteriser could not afford.
// A patch follows the object's footprint (a car's rounded rectangle, turned with the car)
// and fades as the object rises above the ground. Flat things (the ground, painted lines)
// and things reaching below the ground (the patch would cut through them) cast none.
// Builds triangles only; GlEffectsPass draws them.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/MeshScene.h"

namespace engine {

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

  // A patch is a parallelogram as two triangles, corners 0 1 2 and 0 2 3: its vertices 0 and 2
  // and 1 and 5 are the ends of its diagonals.
  static constexpr int kPatchVertices = 6;

  // Kept between calls: only the patches of casters that changed are worked out again.
  void Build(const MeshScene& scene);
  const std::vector<BlobVertex>& vertices() const { return vertices_; }
  int casters() const { return static_cast<int>(vertices_.size() / kPatchVertices); }

 private:
  // A caster's patch as last worked out, by the slot of its record.
  struct Patch {
    int vertices = 0;  // 0 or kPatchVertices
    BlobVertex quad[kPatchVertices];
  };
  // Writes the patch's vertices to `out`; returns how many (none when it casts nothing).
  int Work(const MeshScene::Footprint& f, BlobVertex* out) const;
  // The patch of the record in `slot` again; whether it began or stopped casting.
  bool Rework(const MeshScene& scene, uint32_t slot);
  void Lay();  // vertices_ from every patch
  std::vector<BlobVertex> vertices_;
  std::vector<Patch> patches_;
  std::vector<uint32_t> at_;  // by slot: where its patch lies in vertices_
  float settings_[4] = {};    // groundHeight, fadeHeight, strength, minimumHeight of patches_
  uint64_t sceneId_ = 0, stamp_ = 0;
};

}  // namespace engine
