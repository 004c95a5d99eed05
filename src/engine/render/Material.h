#pragma once
// How a surface looks: a base colour (multiplied with the texture), texture tiling, emission.
// Materials are shared between renderers; MeshRenderer::MaterialInstance gives one its own.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
  std::string name = "Material";
  Color color = Color::white;
  std::shared_ptr<Texture> texture;  // none: plain colour
  Vec2 mainTextureScale{1, 1};
  Vec2 mainTextureOffset{0, 0};
  Color emissionColor = Color::black;
  bool unlit = false;        // colour shown as is, no lighting
  bool transparent = false;  // alpha-blended, drawn after the opaque surfaces
};

}  // namespace engine
