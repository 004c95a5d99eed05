/*
 * Lays one flat rectangle per painted line, all at the same height. The shared mesh is looked up
 * by both sizes, the line width and `closed`, passed as 1 or 0.
 */
#include "content/meshes/BayLinesMesh.h"

#include <algorithm>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

std::shared_ptr<engine::Mesh> BayLinesMesh::Build(Vec2 size, float lineWidth, bool closed) {
  return SharedMesh::Get("BayLines", {size.x, size.y, lineWidth, closed ? 1.0f : 0.0f},
                         [&] { return Make(size, lineWidth, closed); });
}

std::shared_ptr<engine::Mesh> BayLinesMesh::Make(Vec2 size, float lineWidth, bool closed) {
  const Vec2 h = glm::abs(size) * 0.5f;
  const float w = std::clamp(lineWidth, 0.01f, std::min(h.x, h.y)) * 0.5f;
  MeshBuilder b("BayLines");
  for (float side : {-1.0f, 1.0f})
    b.GroundRect({side * h.x - w, -h.y - w}, {side * h.x + w, h.y + w}, kLift);
  // Cross lines stop at the inner edges of the side lines, which already cover the corners, so no
  // faces overlap.
  b.GroundRect({-h.x + w, h.y - w}, {h.x - w, h.y + w}, kLift);
  if (closed) b.GroundRect({-h.x + w, -h.y - w}, {h.x - w, -h.y + w}, kLift);
  return b.Finish();
}

}  // namespace game
