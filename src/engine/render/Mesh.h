#pragma once
// Triangle geometry made by content code. Indices are in triangles (three per face),
// wound clockwise when seen from the front, as left-handed space expects.
// With several materials on a renderer, sub-mesh i is drawn with material i; no sub-meshes
// means one covering every index. The renderer keeps its GPU handle in `gpuId`; after
// changing the arrays of an uploaded mesh, call Apply().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Bounds.h"

namespace engine {

struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name(std::move(name)) {}
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one per position, or empty until RecalculateNormals
  std::vector<Vec2> uvs;      // one per position, or empty
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  Bounds bounds;
  // A coarser version with the same sub-meshes, drawn instead while this mesh looks small: its
  // bounding sphere spans less than `lowDetailBelow` of the view's height. It may have a
  // coarser version of its own. (The renderer sees a change of either after an Apply.)
  std::shared_ptr<Mesh> lowDetail;
  float lowDetailBelow = 0;

  void RecalculateBounds();
  // Smooth normals: each vertex gets the area-weighted mean of the faces that use it.
  void RecalculateNormals();
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh GetSubMesh(int i) const;
  void Apply() { revision_ = ++revisions_; }
  // Never the same for two meshes or two states of one, so a renderer's record of a mesh
  // cannot be mistaken for one of another mesh made later at the same address.
  unsigned revision() const { return revision_; }
  // Rises with every Apply of any mesh: no mesh changed while it stayed the same.
  static unsigned lastRevision() { return revisions_; }

  // Renderer bookkeeping.
  mutable unsigned gpuId = 0;
  mutable unsigned gpuRevision = 0;
  // Whether the sub-meshes lie one after another in the indices and share no vertex, so a
  // renderer can draw them all in one call (-1: not worked out for this revision yet).
  mutable int subMeshesApart = -1;
  mutable unsigned apartRevision = 0;

 private:
  static inline unsigned revisions_ = 0;
  unsigned revision_ = ++revisions_;
};

}  // namespace engine
