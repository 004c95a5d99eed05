#pragma once
// A flat ground of `size` (x, z) on the plane y = 0, centred on its origin, with painted
// lines on it. Sub-mesh 0 is the surface (texture coordinates in metres, so a tiled texture
// keeps its scale on any size), sub-mesh 1 the paint, lying just above it.
#include <memory>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct PaintedLine {
  engine::Vec2 from;  // x, z
  engine::Vec2 to;
  float width = 0.15f;
  float dash = 0;  // length of each painted dash; 0 paints the whole line
  float gap = 0;
};

struct GroundMesh {
  static constexpr int kSurface = 0, kPaint = 1;
  static constexpr float kPaintLift = 0.006f;
  static std::shared_ptr<engine::Mesh> Build(engine::Vec2 size,
                                             const std::vector<PaintedLine>& lines = {});
  // The same ground without the `hole` (x, z) in its middle: the part of it that another
  // surface over the middle leaves in view. An empty paint sub-mesh keeps the layout.
  static std::shared_ptr<engine::Mesh> Frame(engine::Vec2 size, engine::Vec2 hole);
};

}  // namespace game
