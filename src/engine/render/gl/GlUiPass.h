#pragma once
// Draws UiGeometry over the 3D view: no depth, alpha blended. Batches whose pictures sit in
// the interface atlas (and plain colours) draw together: one call for each run of them,
// one for each picture that keeps its own texture.
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlUiAtlas.h"
#include "engine/render/gl/UiGeometry.h"

namespace engine {

class GlTextureCache;

class GlUiPass {
 public:
  GlUiPass() = default;
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;
  ~GlUiPass();

  bool Init(std::string& error);
  // `canvasSize` is Canvas::size(): the reference pixels the screen spans.
  int Draw(const UiGeometry& ui, Vec2 canvasSize, GlTextureCache& textures);
  GlUiAtlas& atlas() { return atlas_; }
  // Off: every batch draws with its own texture (to compare pictures against).
  bool useAtlas = true;

 private:
  struct Run {
    unsigned texture;
    int first, count;
  };
  // The frame's vertices with atlas coordinates, and the runs to draw them in.
  void Prepare(const UiGeometry& ui, GlTextureCache& textures, float pixelsPerUnit);
  bool PlaceAll(const UiGeometry& ui);

  GlUiAtlas atlas_;
  std::vector<UiVertex> vertices_;
  std::vector<Run> runs_;
  GlShader shader_;
  unsigned vao_ = 0, vbo_ = 0;
  int canvasSize_ = -1, texture_ = -1;
};

}  // namespace engine
