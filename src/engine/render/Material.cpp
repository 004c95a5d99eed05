/*
 * Copies carry over the look but not the revision, which is drawn afresh from the counter shared
 * by all materials.
 */
#include "engine/render/Material.h"

namespace engine {

// Leaving out revision_ lets its default initialiser take the next number.
Material::Material(const Material& other)
    : name(other.name),
      color_(other.color_),
      texture_(other.texture_),
      mainTextureScale_(other.mainTextureScale_),
      mainTextureOffset_(other.mainTextureOffset_),
      emissionColor_(other.emissionColor_),
      unlit_(other.unlit_),
      transparent_(other.transparent_) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  name = other.name;
  color_ = other.color_;
  texture_ = other.texture_;
  mainTextureScale_ = other.mainTextureScale_;
  mainTextureOffset_ = other.mainTextureOffset_;
  emissionColor_ = other.emissionColor_;
  unlit_ = other.unlit_;
  transparent_ = other.transparent_;
  revision_ = ++revisions_;
  return *this;
}

void Material::SetTexture(std::shared_ptr<Texture> t) {
  // Compares pointers, not pixels: setting the same texture object again leaves the revision
  // alone.
  if (texture_ == t) return;
  texture_ = std::move(t);
  revision_ = ++revisions_;
}

}  // namespace engine
