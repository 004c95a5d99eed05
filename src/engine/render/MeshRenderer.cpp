#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (mesh == mesh_) return;
  Changed();
  mesh_ = std::move(mesh);
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  Changed();
  materials_ = std::move(materials);
}

void MeshRenderer::AddMaterial(std::shared_ptr<Material> m) {
  Changed();
  materials_.push_back(std::move(m));
}

void MeshRenderer::SetCastShadow(bool on) {
  if (on == castShadow_) return;
  Changed();
  castShadow_ = on;
}

std::shared_ptr<Material> MeshRenderer::material() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  Changed();
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_.front() = std::move(m);
}

Material* MeshRenderer::MaterialInstance(size_t i) {
  if (i >= materials_.size() || !materials_[i]) return nullptr;
  if (materials_[i].use_count() > 1) {
    Changed();
    materials_[i] = std::make_shared<Material>(*materials_[i]);
  }
  return materials_[i].get();
}

}  // namespace engine
