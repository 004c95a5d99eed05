#pragma once
// Draws UiGeometry over the 3D view: no depth, alpha blended, one draw call per batch.
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class GlTextureCache;
class UiGeometry;

class GlUiPass {
 public:
  GlUiPass() = default;
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;
  ~GlUiPass();

  bool Init(std::string& error);
  // `canvasSize` is Canvas::size(): the reference pixels the screen spans.
  int Draw(const UiGeometry& ui, Vec2 canvasSize, GlTextureCache& textures);

 private:
  GlShader shader_;
  unsigned vao_ = 0, vbo_ = 0;
  int canvasSize_ = -1, texture_ = -1;
};

}  // namespace engine
