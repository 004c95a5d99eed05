/*
 * Builds the cube on the first call and hands that same mesh to later callers.
 */
#include "content/meshes/BoxMesh.h"

#include "content/meshes/MeshBuilder.h"

namespace game {

std::shared_ptr<engine::Mesh> BoxMesh::Unit() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder b("Box");
    b.Box({0, 0, 0}, {1, 1, 1});
    return b.Finish();
  }();
  return mesh;
}

}  // namespace game
