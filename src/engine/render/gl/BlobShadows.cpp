/*
 * Turns the scene's footprints into ground patches and keeps them between frames. Build calls
 * Rework for changed slots, or for all after a gap, and Rework has Work compute each patch.
 * patches_ and at_ are indexed by slot, while vertices_ is packed without holes. A patch that
 * keeps its vertex count is overwritten in place; otherwise Lay packs everything again.
 */
#include "engine/render/gl/BlobShadows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gl/MeshScene.h"
#include "engine/render/gl/Prefetch.h"

namespace engine {

namespace {
constexpr float kReach = 1.4f;  // the patch reaches a little past the outline
constexpr float kLift = 0.02f;  // above the ground, below anything standing on it
}  // namespace

void BlobShadows::Build(const MeshScene& scene) {
  const float settings[4] = {groundHeight, fadeHeight, strength, minimumHeight};
  const bool sameSettings = std::memcmp(settings, settings_, sizeof settings) == 0;
  if (sameSettings && scene.id() == sceneId_ && scene.stamp() == stamp_) return;  // nothing new
  // Only the changes of the scene's last update are at hand; after a gap, all of it again.
  const bool afresh = !sameSettings || scene.id() != sceneId_ || scene.stamp() != stamp_ + 1;
  std::memcpy(settings_, settings, sizeof settings);
  sceneId_ = scene.id();
  stamp_ = scene.stamp();
  patches_.resize(scene.slots());
  at_.resize(scene.slots());
  bool relay = afresh;
  if (afresh)
    for (uint32_t slot = 0; slot < scene.slots(); ++slot) Rework(scene, slot);
  else
    for (size_t i = 0; i < scene.changed().size(); ++i) {
      if (i + 4 < scene.changed().size()) {
        const uint32_t ahead = scene.changed()[i + 4];
        Prefetch(&scene.footprints()[ahead]);
        Prefetch(&patches_[ahead]);
        // A slot without a patch can have an offset equal to the end of vertices_, where there is
        // no element to point at.
        if (at_[ahead] < vertices_.size()) Prefetch(&vertices_[at_[ahead]]);
      }
      const uint32_t slot = scene.changed()[i];
      // Stays true once set: a patch that appears or vanishes shifts those behind it, so offsets
      // are stale until Lay runs.
      relay |= Rework(scene, slot);
      const Patch& p = patches_[slot];
      if (!relay && p.vertices > 0) std::copy(p.quad, p.quad + p.vertices, &vertices_[at_[slot]]);
    }
  if (relay) Lay();
}

bool BlobShadows::Rework(const MeshScene& scene, uint32_t slot) {
  const MeshScene::Footprint& f = scene.footprints()[slot];
  Patch& p = patches_[slot];
  const int before = p.vertices;
  p.vertices = f.casts ? Work(f, p.quad) : 0;
  return (before > 0) != (p.vertices > 0);
}

void BlobShadows::Lay() {
  vertices_.clear();
  for (size_t slot = 0; slot < patches_.size(); ++slot) {
    const Patch& p = patches_[slot];
    at_[slot] = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), p.quad, p.quad + p.vertices);
  }
}

int BlobShadows::Work(const MeshScene::Footprint& f, BlobVertex* out) const {
  const Vec3 centre = f.centre;
  Vec3 axes[3] = {f.axes[0], f.axes[1], f.axes[2]};
  // The vertical parts of the three half-axes add up to the half-height of the box, however it is
  // turned.
  const float halfHeight = std::abs(axes[0].y) + std::abs(axes[1].y) + std::abs(axes[2].y);
  const float base = centre.y - halfHeight;
  const float above = base - groundHeight;
  // The 0.1 of slack lets an object sink slightly into the ground and keep its patch; a base 0.2
  // below gets none.
  if (halfHeight * 2 < minimumHeight || above > fadeHeight || above < -0.1f) return 0;

  // The two axes that lie most along the ground span the footprint.
  // (Longest first, equal ones in their own order.)
  float reach[3];
  for (int i = 0; i < 3; ++i) {
    axes[i].y = 0;
    // Squared lengths are enough for ordering.
    reach[i] = glm::dot(axes[i], axes[i]);
  }
  // Flattened axes (1,0,0), (0,0,0) and (0,0,2) have reaches 1, 0 and 4, so the order becomes 2,
  // 0, 1: u runs along z, v along x, and the upright axis is left out.
  int order[3] = {0, 1, 2};
  for (int i = 1; i < 3; ++i)
    for (int j = i; j > 0 && reach[order[j]] > reach[order[j - 1]]; --j)
      std::swap(order[j], order[j - 1]);
  const Vec3 u = axes[order[0]] * kReach, v = axes[order[1]] * kReach;
  // A footprint with almost no length or width has no area to darken.
  if (glm::length(u) < 1e-4f || glm::length(v) < 1e-4f) return 0;

  // With strength 0.5 and fadeHeight 3, a base 1.5 above the ground gives 0.25. A slightly sunk
  // base is clamped to 0 and gets full strength.
  const float s = strength * (1 - std::clamp(above, 0.0f, fadeHeight) / fadeHeight);
  const Vec3 c{centre.x, groundHeight + kLift, centre.z};
  auto corner = [&](float a, float b) {
    const Vec3 p = c + u * a + v * b;
    // Corners get local coordinates of +-1.4, which keeps the outline itself at +-1.
    return BlobVertex{{p.x, p.y, p.z}, {a * kReach, b * kReach}, s};
  };
  const BlobVertex q[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  const BlobVertex triangles[kPatchVertices] = {q[0], q[1], q[2], q[0], q[2], q[3]};
  std::copy(std::begin(triangles), std::end(triangles), out);
  return kPatchVertices;
}

}  // namespace engine
