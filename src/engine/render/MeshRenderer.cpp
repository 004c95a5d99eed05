#include "engine/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::material() const {
  return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.push_back(std::move(m));
  else
    materials.front() = std::move(m);
}

Material* MeshRenderer::MaterialInstance(size_t i) {
  if (i >= materials.size() || !materials[i]) return nullptr;
  if (materials[i].use_count() > 1) materials[i] = std::make_shared<Material>(*materials[i]);
  return materials[i].get();
}

}  // namespace engine
