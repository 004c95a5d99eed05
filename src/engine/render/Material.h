#pragma once
// How a surface looks: a base colour (multiplied with the texture), texture tiling, emission.
// Materials are shared between renderers; MeshRenderer::MaterialInstance gives one its own.
// Every change goes through a setter, which gives the material a new revision: the renderer
// keeps what it worked out from a material and redoes it only when the revision moved.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
 public:
  Material() = default;
  // A copy is a material of its own: it gets a revision of its own.
  Material(const Material& other);
  Material& operator=(const Material& other);

  std::string name = "Material";

  const Color& color() const { return color_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }  // none: plain colour
  Vec2 mainTextureScale() const { return mainTextureScale_; }
  Vec2 mainTextureOffset() const { return mainTextureOffset_; }
  const Color& emissionColor() const { return emissionColor_; }
  bool unlit() const { return unlit_; }              // colour shown as is, no lighting
  bool transparent() const { return transparent_; }  // alpha-blended, after the opaque surfaces

  void SetColor(const Color& c) { Set(color_, c); }
  void SetTexture(std::shared_ptr<Texture> t);
  void SetMainTextureScale(Vec2 s) { Set(mainTextureScale_, s); }
  void SetMainTextureOffset(Vec2 o) { Set(mainTextureOffset_, o); }
  void SetEmissionColor(const Color& c) { Set(emissionColor_, c); }
  void SetUnlit(bool on) { Set(unlit_, on); }
  void SetTransparent(bool on) { Set(transparent_, on); }

  // Never the same for two materials or two looks of one (so a material made later at the
  // same address is not mistaken for this one).
  unsigned revision() const { return revision_; }
  // Rises with every change to any material: nothing changed while it stayed the same.
  static unsigned lastRevision() { return revisions_; }

 private:
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    revision_ = ++revisions_;
  }

  Color color_ = Color::white;
  std::shared_ptr<Texture> texture_;
  Vec2 mainTextureScale_{1, 1};
  Vec2 mainTextureOffset_{0, 0};
  Color emissionColor_ = Color::black;
  bool unlit_ = false;
  bool transparent_ = false;
  static inline unsigned revisions_ = 0;
  unsigned revision_ = ++revisions_;
};

}  // namespace engine
