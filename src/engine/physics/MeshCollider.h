#pragma once
// The convex hull of a mesh's vertices, scaled with the object. Only convex hulls are
// simulated: a non-convex flag is kept for scenes but the hull is used either way.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  Kind kind() const override { return Kind::Mesh; }
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool convex = true;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
