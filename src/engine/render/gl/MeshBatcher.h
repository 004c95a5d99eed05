#pragma once
// Turns the frame's mesh renderers into few draw calls. Every visible sub-mesh becomes one
// instance (its matrix, colour, emission and texture tiling); instances that share mesh,
// sub-mesh, texture and render state form one instanced batch, so recoloured copies of one
// mesh (a row of cones, four wheels), lit or unlit, still cost one draw. Transparent
// surfaces are sorted back to front and batched only where neighbours agree. Renderers outside the view are
// left out. No OpenGL here.
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class Mesh;
class MeshRenderer;
class Texture;

// Laid out as the mesh shader's instance attributes read it. Lit and unlit copies of a mesh
// share a batch: emission[3] says which (1 unlit).
struct MeshInstance {
  float model[16];
  float color[4];
  float emission[4];
  float uvScaleOffset[4];
};

struct MeshBatch {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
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

  const std::vector<MeshInstance>& instances() const { return instances_; }
  const std::vector<MeshBatch>& opaque() const { return opaque_; }
  const std::vector<MeshBatch>& transparent() const { return transparent_; }
  int culled() const { return culled_; }

 private:
  struct Item {
    MeshBatch key;
    MeshInstance instance;
    float distance;
  };
  void Collect(const MeshRenderer& r, const Mat4& viewProjection, Vec3 eye);
  void Emit(std::vector<Item>& items, std::vector<MeshBatch>& out);

  std::vector<Item> opaqueItems_;
  std::vector<Item> transparentItems_;
  std::vector<MeshInstance> instances_;
  std::vector<MeshBatch> opaque_;
  std::vector<MeshBatch> transparent_;
  int culled_ = 0;
};

}  // namespace engine
