/*
 * Keeps this renderer's record in the engine's MeshScene while it is enabled, and tells the scene
 * when the mesh, materials or shadow flag change. OnEnable takes a slot and Leave gives it back.
 * The setters call Changed() before they store the new value, so at that moment the fields still
 * hold the old one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/gl/MeshScene.h"

namespace engine {

MeshRenderer::~MeshRenderer() { Leave(); }

void MeshRenderer::OnEnable() {
  Engine* engine = gameObject()->engine();
  if (scene_ || !engine) return;
  scene_ = &engine->Get<MeshScene>();
  slot_ = scene_->Add(*this);
}

void MeshRenderer::OnDisable() { Leave(); }

// A second call does nothing because scene_ is null by then, so destruction after OnDisable does
// not remove the slot twice.
void MeshRenderer::Leave() {
  if (!scene_) return;
  scene_->Remove(slot_);
  scene_ = nullptr;
}

void MeshRenderer::Changed() {
  ++revision_;
  if (scene_) scene_->Changed(slot_);
}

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
  // Any other holder counts as sharing, even a second entry of this same renderer.
  if (materials_[i].use_count() > 1) {
    Changed();
    materials_[i] = std::make_shared<Material>(*materials_[i]);
  }
  return materials_[i].get();
}

}  // namespace engine
