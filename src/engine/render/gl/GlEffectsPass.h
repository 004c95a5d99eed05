#pragma once
// Draws the see-through extras of the 3D view after the solid surfaces: blob shadows
// (darkening what lies beneath), then trails and particles (blended over it). They test
// against the depth of the solid surfaces but do not write it. One draw call each.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class GlEffectsPass {
 public:
  GlEffectsPass() = default;
  GlEffectsPass(const GlEffectsPass&) = delete;
  GlEffectsPass& operator=(const GlEffectsPass&) = delete;
  ~GlEffectsPass();

  bool Init(std::string& error);
  // Each returns the draw calls it made (0 when there was nothing to draw).
  // The patches in `runs` of `vertices` (BlobShadows'). The copy on the GPU is brought up to
  // date by `changes` (revision 0: uploaded whole).
  int DrawShadows(const std::vector<BlobVertex>& vertices, const PatchChanges& changes,
                  const std::vector<PatchRun>& runs, const Mat4& viewProjection);
  // Ribbons seen from `eye` at `now` (seconds after the vertices' time base); uploaded again
  // only when `revision` changed (0: always).
  int DrawTrails(const std::vector<TrailVertex>& vertices, unsigned long revision,
                 const Mat4& viewProjection, Vec3 eye, float now);
  // `count` particles in all the spans, one point each.
  int DrawParticles(const std::vector<ParticleSpan>& spans, size_t count,
                    const Mat4& viewProjection);

 private:
  // The shadows' index buffer (bound with their vertex array) covers at least `patches`.
  void IndexPatches(size_t patches);
  size_t indexedPatches_ = 0;
  void UploadShadows(const std::vector<BlobVertex>& vertices, const PatchChanges& changes);
  // Uploads the patches at `places` alone, when they lie in few enough stretches.
  bool UploadPlaces(const std::vector<BlobVertex>& vertices, const std::vector<uint32_t>& places);
  uint64_t shadowsUploaded_ = 0;  // the revision of the patches in blobVbo_ (0: none known)
  size_t shadowVertices_ = 0;     // how many it holds
  std::vector<uint32_t> places_;  // scratch, sorted
  std::vector<int> runCounts_;    // per run drawn: indices
  std::vector<const void*> runOffsets_;
  GlShader blob_;
  GlShader effect_;
  GlShader particle_;
  unsigned blobVao_ = 0, blobVbo_ = 0, blobEbo_ = 0, effectVao_ = 0, effectVbo_ = 0;
  unsigned particleVao_ = 0, particleVbo_ = 0;
  int blobViewProjection_ = -1, effectViewProjection_ = -1;
  int trailEye_ = -1, trailNow_ = -1;
  unsigned long trailsUploaded_ = 0;
  int particleViewProjection_ = -1, particlePixelsPerUnit_ = -1, particleLargest_ = -1;
  float largestPoint_ = 64;  // pixels, as the driver allows
};

}  // namespace engine
