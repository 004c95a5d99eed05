#include "content/meshes/KerbMesh.h"

#include <algorithm>
#include <cmath>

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
  const int stones =
      std::max(1, static_cast<int>(std::lround(length / std::max(stoneLength, 0.1f))));
  const float each = length / static_cast<float>(stones);
  const float bevel = std::min(s.y, std::min(s.x, s.z)) * 0.2f;
  MeshBuilder b("Kerb");
  for (int colour = 0; colour < 2; ++colour) {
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

}  // namespace game
