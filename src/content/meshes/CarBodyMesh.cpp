#include "content/meshes/CarBodyMesh.h"

#include <algorithm>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

namespace {

// The cabin: a box whose top is narrower and shorter than its base, roof in the paint part.
struct Cabin {
  Vec3 base[4];  // at the belt line: rear-left, rear-right, front-right, front-left
  Vec3 top[4];
};

Cabin MakeCabin(Vec3 s, float belt) {
  const float w0 = s.x * 0.45f, w1 = s.x * 0.38f;
  const float rear0 = -s.z * 0.36f, front0 = s.z * 0.22f;
  const float rear1 = -s.z * 0.28f, front1 = s.z * 0.06f;
  const float top = s.y * 0.5f;
  return {{{-w0, belt, rear0}, {w0, belt, rear0}, {w0, belt, front0}, {-w0, belt, front0}},
          {{-w1, top, rear1}, {w1, top, rear1}, {w1, top, front1}, {-w1, top, front1}}};
}

}  // namespace

std::shared_ptr<engine::Mesh> CarBodyMesh::Build(Vec3 size) {
  return SharedMesh::Get("CarBody", {size.x, size.y, size.z}, [&] { return Make(size); });
}

std::shared_ptr<engine::Mesh> CarBodyMesh::Make(Vec3 size) {
  const Vec3 s = glm::max(glm::abs(size), Vec3(0.1f));
  const float bottom = -s.y * 0.5f;
  const float belt = bottom + s.y * 0.55f;  // where the cabin sits on the lower body
  const Cabin cab = MakeCabin(s, belt);
  MeshBuilder b("CarBody");

  // Paint: lower body and roof.
  const float lowerHeight = belt - bottom;
  const float bevel = std::min({s.x, lowerHeight, s.z}) * 0.25f;
  constexpr float kLampProud = 0.005f;  // lamps stand this far out of the body's ends
  b.BevelledBox({0, bottom + lowerHeight * 0.5f, 0}, {s.x, lowerHeight, s.z - 2 * kLampProud},
                bevel);
  b.Quad(cab.top[0], cab.top[1], cab.top[2], cab.top[3], {0, 1, 0});
  b.BeginSubMesh();

  // Windows: the four sloping sides of the cabin.
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const Vec3 mid = (cab.base[i] + cab.base[j] + cab.top[i] + cab.top[j]) * 0.25f;
    const Vec3 away{mid.x, 0, mid.z - (cab.base[0].z + cab.base[2].z) * 0.5f};
    Vec3 n = glm::normalize(glm::cross(cab.top[j] - cab.base[i], cab.base[j] - cab.base[i]));
    if (glm::dot(n, away) < 0) n = -n;  // the true slope of the glass, facing out
    b.Quad(cab.base[i], cab.base[j], cab.top[j], cab.top[i], n);
  }
  b.BeginSubMesh();

  // Lamps: thin plates just proud of the nose, then of the tail.
  const float lampY = bottom + lowerHeight * 0.65f, lampH = lowerHeight * 0.18f;
  const float lampW = s.x * 0.18f, lampX = s.x * 0.5f - bevel - lampW * 0.5f - s.x * 0.02f;
  for (float end : {1.0f, -1.0f}) {
    if (end < 0) b.BeginSubMesh();
    for (float side : {-1.0f, 1.0f}) {
      const float z = end * s.z * 0.5f, x = side * lampX;
      b.Quad({x - lampW / 2, lampY - lampH / 2, z}, {x + lampW / 2, lampY - lampH / 2, z},
             {x + lampW / 2, lampY + lampH / 2, z}, {x - lampW / 2, lampY + lampH / 2, z},
             {0, 0, end});
    }
  }
  return b.Finish();
}

}  // namespace game
