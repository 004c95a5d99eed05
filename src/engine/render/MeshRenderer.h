#pragma once
// Draws a mesh with its materials at the object's placement. Material i paints sub-mesh i.
// Every change goes through a setter, so the renderer learns of it (see MeshScene) instead
// of looking at every renderer every frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshScene;

class MeshRenderer : public Component {
 public:
  MeshRenderer() { SetDrawRole(DrawRole::MeshRenderer); }
  ~MeshRenderer() override;

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
  void AddMaterial(std::shared_ptr<Material> m);
  bool castShadow() const { return castShadow_; }
  void SetCastShadow(bool on);

  // The first material, or null.
  std::shared_ptr<Material> material() const;
  // Replaces the first material (adds it when there is none).
  void SetMaterial(std::shared_ptr<Material> m);
  // Material i made private to this renderer (copied first if others share it), so a change
  // recolours only this object. Null when there is no material i.
  Material* MaterialInstance(size_t i = 0);

  // Rises with every change of mesh, materials (which ones, not their looks) or shadow.
  unsigned revision() const { return revision_; }

  // Drawn from its enabling on an active object to its disabling, deactivation or end.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  void Leave();

  MeshScene* scene_ = nullptr;  // while drawn
  uint32_t slot_ = 0;           // its record there

  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> materials_;
  bool castShadow_ = true;
  unsigned revision_ = 0;
};

}  // namespace engine
