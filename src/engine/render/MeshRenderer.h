#pragma once
// Draws a mesh with its materials at the object's placement. Material i paints sub-mesh i.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() { SetDrawRole(DrawRole::MeshRenderer); }
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadow = true;

  // The first material, or null.
  std::shared_ptr<Material> material() const;
  // Replaces the first material (adds it when there is none).
  void SetMaterial(std::shared_ptr<Material> m);
  // Material i made private to this renderer (copied first if others share it), so a change
  // recolours only this object. Null when there is no material i.
  Material* MaterialInstance(size_t i = 0);
};

}  // namespace engine
