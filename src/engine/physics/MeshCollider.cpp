/*
 * Swaps the mesh and marks the collider's shape for rebuilding.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

}  // namespace engine
