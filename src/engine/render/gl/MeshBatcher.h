#pragma once
// Turns the frame's mesh renderers into few draw calls. Every visible renderer becomes one
// instance per draw (its matrix, colours, emission and texture tiling); instances that share
// mesh, texture and render state form one instanced batch, so recoloured copies of one mesh
// (a row of cones, four wheels), lit or unlit, cost one draw. A mesh of up to four sub-meshes
// whose materials differ only in colour, emission and lighting draws in one call with the
// colours of all its materials in the instance (the vertices say which sub-mesh they are
// of); other sub-meshes get a batch each. Transparent surfaces are sorted back to front and
// batched only where neighbours agree. Renderers outside the view are left out. It works
// from the draws MeshScene keeps ready for each renderer, in the scene's batch order. No OpenGL.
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

// One draw of a renderer, ready: its batch as two integers that sort like the batch's
// (transparent, mirrored, texture; mesh, sub-mesh) and its instance.
struct MeshDraw {
  uint64_t high;    // transparent, mirrored, texture
  uint64_t low;     // mesh, sub-mesh
  int16_t subMesh;  // MeshBatch::kAllSubMeshes for a merged draw
  bool transparent;
  MeshInstance instance;
};

class MeshScene;

class MeshBatcher {
 public:
  // The view of one camera. Kept between calls: when the same draws are in view as last
  // time, only the instances of renderers that changed are written again.
  void Build(const MeshScene& scene, const Mat4& viewProjection, Vec3 eye);
  // The draws of a renderer with a mesh placed at `model` (one per sub-mesh, or one for all).
  static void DrawsOf(const MeshRenderer& r, const Mat4& model, bool mirrored,
                      std::vector<MeshDraw>& out);
  // Whether the sub-meshes of `mesh` can draw in one call (see Mesh::subMeshesApart).
  static bool SubMeshesApart(const Mesh& mesh);

  // Around a detail threshold, by this share of it, a copy keeps the version it was drawn with
  // last time, so that a wheel on the line does not flip between two versions every frame
  // (which would make the view's draws change and be sent anew). 0: the thresholds alone.
  float detailMargin = 0.1f;

  const std::vector<MeshInstance>& instances() const { return instances_; }
  const std::vector<MeshBatch>& opaque() const { return opaque_; }
  const std::vector<MeshBatch>& transparent() const { return transparent_; }
  int culled() const { return culled_; }

 private:
  // A see-through draw in view, with its distance and place in the scene's order.
  struct Far {
    float distance;
    uint32_t index;
  };
  // The materials of every sub-mesh, when they allow one draw for all; else false.
  static bool Mergeable(const MeshRenderer& r, const Material** materials);
  // How many versions coarser than `mesh` to draw at this placement (0: the mesh itself):
  // a coarser one while it looks small.
  int DetailLevel(const Mesh& mesh, Vec3 centre, float radius) const;
  static constexpr int kMaxDetail = 4;
  // The view-height thresholds of the coarser versions that may stand in for `mesh`; how many.
  static int DetailChain(const Mesh& mesh, float (&below)[kMaxDetail]);
  // The share of the view's height a sphere spans.
  float Spans(Vec3 centre, float radius) const;
  // The thresholds of `mesh`'s coarser versions, kept while no mesh changes: the copies of a
  // vehicle's wheels share them, and walking a cold chain of meshes every frame costs misses.
  struct Chain {
    const Mesh* mesh;
    int levels;
    float below[kMaxDetail];
  };
  const Chain& ChainOf(const Mesh& mesh);
  // The level for `spans` against the thresholds; `previous` (or -1) holds within the margin.
  static int LevelFor(float spans, const float* below, int levels, int previous, float margin);
  static const Mesh* AtLevel(const Mesh* mesh, int level);
  void Cull(const MeshScene& scene);
  void ChooseDetails(const MeshScene& scene);
  // The level to draw the copy of `mesh` at `sphere` with.
  uint8_t DetailOf(const Mesh& mesh, Vec4 sphere, int previous);
  // The view and the scene's layout as last time, one update on: only the records that changed
  // can have come into or gone out of view or changed their detail.
  bool SameView(const MeshScene& scene, const Mat4& viewProjection) const;
  void Revisit(const MeshScene& scene);
  void EmitOpaque(const MeshScene& scene);
  void PatchOpaque(const MeshScene& scene);
  void EmitTransparent(const MeshScene& scene, Vec3 eye);
  // The draw at `at` in the scene's order, drawn with `mesh`, into `out`'s last batch or a new one.
  void Emit(const MeshScene& scene, uint32_t at, const Mesh* mesh, std::vector<MeshBatch>& out);

  Vec4 planes_[6];                              // of the view being built
  Mat4 viewProjection_{0};                      // of the view last built
  float margin_ = 0;                            // detailMargin when last built
  int seen_ = 0;                                // drawn records in view
  std::vector<uint8_t> visible_, lastVisible_;  // by slot of the scene
  std::vector<uint8_t> detail_, lastDetail_;    // by place in the scene's order: DetailLevel
  Vec4 depthRow_{0};              // the clip matrix's w row: depth in front of the eye
  float heightScale_ = 0;         // view heights per unit of size at depth 1
  std::vector<uint32_t> placed_;  // where each instance came from in the order
  // By place in the scene's order: the opaque instance made from it, or kNotDrawn.
  static constexpr uint32_t kNotDrawn = ~uint32_t{0};
  std::vector<uint32_t> instanceOf_;
  std::vector<Far> far_;
  std::vector<Chain> chains_;
  size_t lastChain_ = 0;                           // the one asked for last
  unsigned chainsRevision_ = 0;                    // Mesh::lastRevision() when chains_ was made
  uint64_t sceneId_ = 0, layout_ = 0, stamp_ = 0;  // of the scene when last built
  size_t opaqueInstances_ = 0;
  uint64_t high_ = 0, low_ = 0;  // keys of the batch being filled
  const Mesh* mesh_ = nullptr;   // and the mesh it draws
  std::vector<MeshInstance> instances_;
  std::vector<MeshBatch> opaque_;
  std::vector<MeshBatch> transparent_;
  int culled_ = 0;
};

}  // namespace engine
