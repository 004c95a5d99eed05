/*
 * Hands back a mesh's GPU handle when it dies and derives bounds, normals and sub-mesh ranges from
 * its arrays, leaving the revision for Apply to raise.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuRelease.h"

namespace engine {

Mesh::~Mesh() {
  if (gpuId != 0 && GpuRelease::mesh) GpuRelease::mesh(gpuId);
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  Vec3 lo = positions.front(), hi = positions.front();
  for (const Vec3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3{0, 0, 0});
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Clockwise front faces in left-handed space: (b - a) x (c - a) points outwards.
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // Left unnormalised: the cross product's length is twice the triangle's area, so larger faces
    // weigh more.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    // Vertices with no usable face, or whose faces cancel out, get straight up instead of a
    // division by zero.
    n = len > 1e-12f ? n / len : Vec3{0, 1, 0};
  }
}

SubMesh Mesh::GetSubMesh(int i) const {
  if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  // An index out of range gives an empty range.
  if (i < 0 || i >= static_cast<int>(subMeshes.size())) return {};
  return subMeshes[static_cast<size_t>(i)];
}

}  // namespace engine
