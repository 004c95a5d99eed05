/*
 * Builds flat ground: Build gives a rectangle with painted lines in a second sub-mesh, Frame a
 * rectangle with a centred hole. Paint turns each line or dash into one slightly raised quad.
 */
#include "content/meshes/GroundMesh.h"

#include <algorithm>

#include "content/meshes/MeshBuilder.h"

namespace game {

namespace {

void Paint(MeshBuilder& b, Vec2 from, Vec2 to, float width) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  // A line without length has no direction, and the next step would divide by zero.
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
    // Lines without dashes, or no longer than one dash, are painted whole. This also catches zero
    // length before the division below.
    if (line.dash <= 0 || length <= line.dash) {
      Paint(b, line.from, line.to, line.width);
      continue;
    }
    const Vec2 dir = (line.to - line.from) / length;
    // The last dash is cut at the line's end: length 4, dash 2 and gap 1 paint 0..2 and 3..4. A
    // negative gap counts as 0, so t always advances.
    for (float t = 0; t < length; t += line.dash + std::max(line.gap, 0.0f))
      Paint(b, line.from + dir * t, line.from + dir * std::min(t + line.dash, length), line.width);
  }
  return b.Finish();
}

std::shared_ptr<engine::Mesh> GroundMesh::Frame(Vec2 size, Vec2 hole) {
  const Vec2 h = glm::abs(size) * 0.5f;
  const Vec2 in = glm::clamp(glm::abs(hole) * 0.5f, Vec2(0), h);
  if (in.x <= 0 || in.y <= 0) return Build(size);
  MeshBuilder b("Ground");
  // Eight cells of a three-by-three grid: neighbours share whole edges, so no crack opens
  // where a corner would otherwise touch the middle of another cell's edge.
  const float xs[4] = {-h.x, -in.x, in.x, h.x}, zs[4] = {-h.y, -in.y, in.y, h.y};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (i != 1 || j != 1) b.GroundRect({xs[i], zs[j]}, {xs[i + 1], zs[j + 1]}, 0, 4);
  b.BeginSubMesh();
  return b.Finish();
}

}  // namespace game
