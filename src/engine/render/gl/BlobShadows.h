#pragma once
// Soft dark patches on the ground under objects whose renderer casts a shadow: cheap
// contact shadows instead of shadow maps, which a software rasteriser could not afford.
// A patch follows the object's footprint (a rounded rectangle, turned with the object), dark
// at the outline, darker inside and fading out over a rim a little past it: the rim is a
// set width in metres for the object's size, so a long wall gets the same soft band along its
// foot as a car, not one that stretches with its length. The patch also fades as the object
// rises above the ground. Flat things (the ground, painted lines) and things reaching below
// the ground (the patch would cut through them) cast none.
// Builds triangles only; GlEffectsPass draws them.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/MeshScene.h"

namespace engine {

// Footprint distances are in rims (the width of the patch's soft edge): the rounded
// rectangle's straight part reaches `box` from its centre, its corners are one rim round, so
// its outline lies one rim past the box and the patch fades out one and a half rims past
// the outline.
struct BlobVertex {
  float position[3];
  float local[2];  // the corner's place from the footprint's centre, in rims
  float box[2];    // half the straight part of the footprint, in rims
  float strength;
};

// Neighbouring patches drawn together: places first to first + count - 1.
struct PatchRun {
  uint32_t first = 0, count = 0;
};

// What the last change of a BlobShadows' vertices was, so that a copy of them elsewhere (the
// GPU's) can be brought up to date: the vertices are `revision` now, and differ from
// `before` only in the patches at `places`. `before` is 0 when every patch may have changed.
// Revisions are never the same for two changes, of one BlobShadows or of two.
struct PatchChanges {
  uint64_t revision = 0;
  uint64_t before = 0;
  const std::vector<uint32_t>* places = nullptr;
};

class BlobShadows {
 public:
  float groundHeight = 0;      // world y the patches lie on
  float fadeHeight = 3;        // no patch for objects this far above the ground
  float strength = 0.6f;       // darkening right under a grounded object
  float minimumHeight = 0.1f;  // thinner objects are flat and cast nothing
  // The soft rim's width: 0.6 of the footprint's smaller half-side, within these bounds.
  static constexpr float kNarrowestRim = 0.12f, kWidestRim = 0.8f;

  // A patch is a parallelogram of four corners in turn, drawn as the triangles 1 2 0 and
  // 2 3 0 (see PatchIndex): corners 0 and 2, and 1 and 3, are the ends of its diagonals.
  static constexpr int kPatchVertices = 4;
  static constexpr int kPatchIndices = 6;
  // The corner drawn `i`-th (0 to 5) of a patch. Not 0 1 2 0 2 3: Mesa's software rasteriser
  // takes six corners in that pattern for a screen-aligned rectangle it may fill in one go,
  // and for a patch turned on the ground, partly out of the picture, it filled a long wedge
  // from the patch to the world's origin instead.
  static constexpr int PatchIndex(int i) {
    constexpr int kOrder[kPatchIndices] = {1, 2, 0, 2, 3, 0};
    return kOrder[i];
  }

  // Kept between calls: only the patches of casters that changed are worked out again.
  void Build(const MeshScene& scene);
  // A patch for every record that casts, in the order of their slots. A caster too high above
  // the ground (or sunk into it) keeps its place with a patch of no size and no strength, so
  // that rising and landing do not move every patch after it.
  const std::vector<BlobVertex>& vertices() const { return vertices_; }
  // Per patch: the circle around it (centre, radius); radius < 0 for one that shows nothing.
  const std::vector<Vec4>& circles() const { return circles_; }
  int casters() const { return showing_; }  // patches that show
  PatchChanges changes() const { return {revision_, before_, &changedPlaces_}; }
  // The circle around a patch of kPatchVertices vertices: its longer diagonal is the diameter.
  static Vec4 CircleOf(const BlobVertex* patch);

 private:
  static constexpr uint32_t kNoPatch = ~uint32_t{0};
  // Writes the patch's vertices to `out`; returns how many (none when it casts nothing).
  int Work(const MeshScene::Footprint& f, BlobVertex* out) const;
  // The patch at `place` from footprint `f`, or one of no size when it shows nothing.
  void Put(const MeshScene::Footprint& f, uint32_t place);
  // Whether the records that cast are still the ones that have places.
  bool SamePlaces(const MeshScene& scene) const;
  void Lay(const MeshScene& scene);  // every place and patch afresh
  // Reads the patches the changed casters will rewrite, in one tight pass (see Touch).
  void TouchChanged(const MeshScene& scene);
  unsigned touched_ = 0;  // what the reads added up to, so that they are not left out
  std::vector<BlobVertex> vertices_;
  std::vector<Vec4> circles_;
  std::vector<uint32_t> placeOf_;  // by slot: its patch's place, or kNoPatch
  int showing_ = 0;
  // Gives the vertices a new revision; `relaid`: every patch may have changed.
  void NewRevision(bool relaid);
  uint64_t revision_ = 0, before_ = 0;
  std::vector<uint32_t> changedPlaces_;
  float settings_[4] = {};  // groundHeight, fadeHeight, strength, minimumHeight of the patches
  uint64_t sceneId_ = 0, stamp_ = 0;
};

}  // namespace engine
