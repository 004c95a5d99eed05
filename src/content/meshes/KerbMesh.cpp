/*
 * Makes kerbs in two ways: a centred row of stones in two colours, shared through Build, and a
 * single mesh of long edging runs swept from a fixed cross-section. The row is built one colour at
 * a time, since new faces join the sub-mesh that is open. Edging keeps the runs' own coordinates
 * and makes a new mesh on each call.
 */
#include "content/meshes/KerbMesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

std::shared_ptr<engine::Mesh> KerbMesh::Build(Vec3 size, float stoneLength) {
  return SharedMesh::Get("Kerb", {size.x, size.y, size.z, stoneLength},
                         [&] { return Make(size, stoneLength); });
}

std::shared_ptr<engine::Mesh> KerbMesh::Make(Vec3 size, float stoneLength) {
  const Vec3 s = glm::max(glm::abs(size), Vec3(0.02f));
  const bool alongX = s.x >= s.z;
  const float length = alongX ? s.x : s.z;
  // Rounds to a whole number of stones, at least one, which then stretch or shrink to fill the
  // length: 10 with stones of 3 gives 3 stones of about 3.33.
  const int stones =
      std::max(1, static_cast<int>(std::lround(length / std::max(stoneLength, 0.1f))));
  const float each = length / static_cast<float>(stones);
  // Deep enough that the stones' top edges and the joints between them catch the light.
  const float bevel = std::min(s.y, std::min(s.x, s.z)) * 0.3f;
  MeshBuilder b("Kerb");
  for (int colour = 0; colour < 2; ++colour) {
    // Even stones go in the first pass, odd ones in the second; a single stone leaves the second
    // sub-mesh without faces.
    for (int i = colour; i < stones; i += 2) {
      const float t = -length * 0.5f + each * (static_cast<float>(i) + 0.5f);
      const Vec3 centre = alongX ? Vec3{t, 0, 0} : Vec3{0, 0, t};
      const Vec3 stone = alongX ? Vec3{each, s.y, s.z} : Vec3{s.x, s.y, each};
      b.BevelledBox(centre, stone, bevel);
    }
    if (colour == 0) b.BeginSubMesh();
  }
  return b.Finish();
}

std::shared_ptr<engine::Mesh> KerbMesh::Edging(const std::vector<Run>& runs) {
  constexpr float h = kEdgingHeight, w = kEdgingWidth, cut = 0.035f;
  // The stone's cross-section (across from the line, up), round from the road's foot.
  constexpr Vec2 kProfile[] = {{0, 0}, {0, h - cut}, {cut, h}, {w - cut, h}, {w, h - cut}, {w, 0}};
  constexpr int kCorners = static_cast<int>(std::size(kProfile));
  MeshBuilder b("KerbEdging");
  for (const Run& run : runs) {
    const Vec2 along2 = run.to - run.from;
    // A run without length has no direction to normalise, so it is dropped. Its outward must not
    // be zero either.
    if (glm::length(along2) < 1e-3f) continue;
    const Vec3 along = glm::normalize(Vec3(along2.x, 0, along2.y));
    const Vec3 out = glm::normalize(Vec3(run.outward.x, 0, run.outward.y));
    const auto at = [&](Vec2 end, Vec2 p) {
      return Vec3(end.x, 0, end.y) + out * p.x + Vec3(0, p.y, 0);
    };
    for (int i = 0; i + 1 < kCorners; ++i) {
      const Vec2 p = kProfile[i], q = kProfile[i + 1];
      const Vec2 edge = q - p;
      // The profile climbs on the road side, so an upward edge (0, 1) gives -out and the top edge
      // (1, 0) gives straight up.
      const Vec3 normal = glm::normalize(out * -edge.y + Vec3(0, edge.x, 0));  // turned out
      b.Quad(at(run.from, p), at(run.from, q), at(run.to, q), at(run.to, p), normal);
    }
    // The two ends, each a fan over the cross-section.
    for (const auto& [end, facing] : {std::pair{run.from, -along}, std::pair{run.to, along}})
      for (int i = 1; i + 1 < kCorners; ++i)
        b.Triangle(at(end, kProfile[0]), at(end, kProfile[i]), at(end, kProfile[i + 1]), facing);
  }
  return b.Finish();
}

}  // namespace game
