/*
 * Builds the barrier out of boxes, one colour of stripe after the other and then the legs, because
 * that order decides the sub-mesh numbers. Build shares the result by size; Make does the work.
 */
#include "content/meshes/BarrierMesh.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

std::shared_ptr<engine::Mesh> BarrierMesh::Build(Vec3 size) {
  return SharedMesh::Get("Barrier", {size.x, size.y, size.z}, [&] { return Make(size); });
}

std::shared_ptr<engine::Mesh> BarrierMesh::Make(Vec3 size) {
  const Vec3 s = glm::max(glm::abs(size), Vec3(0.05f));
  const float plankH = s.y * 0.35f, plankY = s.y * 0.5f - plankH * 0.5f;
  // Stripes are about 0.4 long and at least two, so both colours appear: a length of 2 gives five,
  // three red and two white.
  const int stripes = std::max(2, static_cast<int>(std::lround(s.x / 0.4f)));
  const float stripe = s.x / static_cast<float>(stripes);
  MeshBuilder b("Barrier");
  for (int colour = 0; colour < 2; ++colour) {
    for (int i = colour; i < stripes; i += 2) {
      const float x = -s.x * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
      b.Box({x, plankY, 0}, {stripe, plankH, s.z * 0.6f});
    }
    // Closes each colour's part, so the legs land in sub-mesh 2.
    b.BeginSubMesh();
  }
  const float legW = std::min(s.x * 0.06f, 0.12f), legH = s.y - plankH;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * s.x * 0.38f;
    b.Box({x, -s.y * 0.5f + legH * 0.5f, 0}, {legW, legH, legW});
    b.Box({x, -s.y * 0.5f + 0.02f, 0}, {legW * 1.5f, 0.04f, s.z});  // a foot across
  }
  return b.Finish();
}

}  // namespace game
