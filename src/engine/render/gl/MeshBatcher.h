#pragma once
// Turns the frame's mesh renderers into few draw calls. Every visible renderer becomes one
// instance per draw (its matrix, colours, emission and texture tiling); instances that share
// mesh, texture and render state form one instanced batch, so recoloured copies of one mesh
// (a row of cones, four wheels), lit or unlit, cost one draw. A mesh of up to four sub-meshes
// whose materials differ only in colour, emission and lighting draws in one call with the
// colours of all its materials in the instance (the vertices say which sub-mesh they are
// of); other sub-meshes get a batch each. Transparent surfaces are sorted back to front and
// batched only where neighbours agree. Renderers outside the view are left out. No OpenGL.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/MeshInstance.h"

namespace engine {

struct Material;
class Mesh;
class MeshRenderer;
class Texture;

struct MeshBatch {
  static constexpr int kAllSubMeshes = -1;
  const Mesh* mesh = nullptr;
  int subMesh = 0;  // kAllSubMeshes: every sub-mesh in one draw
  const Texture* texture = nullptr;
  bool transparent = false;
  bool mirrored = false;  // negative scale turns the winding over
  int first = 0;          // into instances()
  int count = 0;
};

class MeshBatcher {
 public:
  void Build(const std::vector<const MeshRenderer*>& renderers, const Mat4& viewProjection,
             Vec3 eye);
  // With each renderer's object-to-world matrix already worked out (in step with renderers).
  void Build(const std::vector<const MeshRenderer*>& renderers, const std::vector<Mat4>& matrices,
             const Mat4& viewProjection, Vec3 eye);
  // Whether the sub-meshes of `mesh` can draw in one call (see Mesh::subMeshesApart).
  static bool SubMeshesApart(const Mesh& mesh);

  const std::vector<MeshInstance>& instances() const { return instances_; }
  const std::vector<MeshBatch>& opaque() const { return opaque_; }
  const std::vector<MeshBatch>& transparent() const { return transparent_; }
  int culled() const { return culled_; }

 private:
  // One draw of a visible renderer: its batch as two integers that sort like the batch's
  // (transparent, mirrored, texture, mesh, sub-mesh), where its instance comes from, and
  // its place in the frame's order.
  struct Item {
    uint64_t high;  // transparent, mirrored, texture
    uint64_t low;   // mesh, sub-mesh
    uint32_t renderer;
    int16_t subMesh;  // MeshBatch::kAllSubMeshes for a merged draw
    float distance;
    bool operator==(const Item& o) const { return high == o.high && low == o.low; }
  };
  // Where each renderer was last seen, so a placement that did not change is not worked out
  // again (its view sphere and winding).
  struct Placed {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    unsigned revision = 0;
    Mat4 model{0};
    Vec3 centre{0};
    float radius = 0;
    bool mirrored = false;
  };
  const Placed& PlacementOf(size_t index, const MeshRenderer& r, const Mat4& model);
  void Collect(const MeshRenderer& r, uint32_t index, const Mat4& model, Vec3 eye);
  // The materials of every sub-mesh, when they allow one draw for all; else false.
  static bool Mergeable(const MeshRenderer& r, const Mesh& mesh, const Material** materials);
  // Sorts `items` into batch order unless they are the same draws as last time.
  void Order(std::vector<Item>& items, std::vector<Item>& last, std::vector<uint32_t>& order,
             bool byDistance);
  void Emit(const std::vector<Item>& items, const std::vector<uint32_t>& order,
            const std::vector<const MeshRenderer*>& renderers, const std::vector<Mat4>& matrices,
            std::vector<MeshBatch>& out);

  // The mesh to draw for `mesh` at this placement: a coarser version while it looks small.
  const Mesh& DetailFor(const Mesh& mesh, Vec3 centre, float radius) const;

  Vec4 planes_[6];  // of the view being built
  Vec4 depthRow_{0};      // the clip matrix's w row: depth in front of the eye
  float heightScale_ = 0;  // view heights per unit of size at depth 1
  std::vector<Placed> placed_;
  std::vector<Mat4> matrices_;  // for the Build that works them out itself
  std::vector<Item> opaqueItems_, lastOpaque_;
  std::vector<Item> transparentItems_, lastTransparent_;
  std::vector<uint32_t> opaqueOrder_, transparentOrder_;
  std::vector<MeshInstance> instances_;
  std::vector<MeshBatch> opaque_;
  std::vector<MeshBatch> transparent_;
  int culled_ = 0;
};

}  // namespace engine
