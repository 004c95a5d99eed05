#include "content/meshes/GroundMesh.h"

#include <algorithm>

#include "content/meshes/MeshBuilder.h"

namespace game {

namespace {

void Paint(MeshBuilder& b, Vec2 from, Vec2 to, float width) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  if (length < 1e-4f) return;
  const Vec2 side = Vec2{along.y, -along.x} / length * (width * 0.5f);
  const float y = GroundMesh::kPaintLift;
  const Vec3 a{from.x - side.x, y, from.y - side.y}, c{to.x + side.x, y, to.y + side.y};
  const Vec3 bb{from.x + side.x, y, from.y + side.y}, d{to.x - side.x, y, to.y - side.y};
  b.Quad(a, bb, c, d, {0, 1, 0});
}

}  // namespace

std::shared_ptr<engine::Mesh> GroundMesh::Build(Vec2 size, const std::vector<PaintedLine>& lines) {
  const Vec2 h = glm::abs(size) * 0.5f;
  MeshBuilder b("Ground");
  b.GroundRect(-h, h, 0, 4);  // one texture tile every 4 m
  b.BeginSubMesh();
  for (const PaintedLine& line : lines) {
    const float length = glm::distance(line.from, line.to);
    if (line.dash <= 0 || length <= line.dash) {
      Paint(b, line.from, line.to, line.width);
      continue;
    }
    const Vec2 dir = (line.to - line.from) / length;
    for (float t = 0; t < length; t += line.dash + std::max(line.gap, 0.0f))
      Paint(b, line.from + dir * t, line.from + dir * std::min(t + line.dash, length), line.width);
  }
  return b.Finish();
}

}  // namespace game
