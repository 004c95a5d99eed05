#include "content/meshes/WheelMesh.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

namespace {

// A point on the circle of radius r in the wheel's y-z plane, at x.
Vec3 Round(float angle, float r, float x) { return {x, r * std::cos(angle), r * std::sin(angle)}; }

}  // namespace

std::shared_ptr<engine::Mesh> WheelMesh::Build(float radius, float width, int segments) {
  return SharedMesh::Get("Wheel", {radius, width, static_cast<float>(segments)}, [&] { return Make(radius, width, segments); });
}

std::shared_ptr<engine::Mesh> WheelMesh::Make(float radius, float width, int segments) {
  const float r = std::max(radius, 0.01f), half = std::max(width, 0.01f) * 0.5f;
  const int n = std::clamp(segments, 6, 64);
  const float rim = r * 0.62f;       // where rubber meets metal
  const float inset = half * 0.35f;  // the rim sits inside the side walls
  const float step = 6.2831853f / static_cast<float>(n);
  MeshBuilder b("Wheel");

  for (int i = 0; i < n; ++i) {  // tread: round, so shared normals per column
    const float a0 = step * static_cast<float>(i), a1 = a0 + step;
    const Vec3 p[4] = {Round(a0, r, -half), Round(a0, r, half), Round(a1, r, half),
                       Round(a1, r, -half)};
    const Vec3 n0 = Round(a0, 1, 0), n1 = Round(a1, 1, 0);
    const Vec3 nn[4] = {n0, n0, n1, n1};
    const float u0 = static_cast<float>(i) / static_cast<float>(n);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(n);
    const Vec2 uv[4] = {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}};
    b.SmoothQuad(p, nn, uv);
    for (float side : {-1.0f, 1.0f})  // side walls, down to the rim
      b.Quad(Round(a0, r, side * half), Round(a1, r, side * half),
             Round(a1, rim, side * (half - inset)), Round(a0, rim, side * (half - inset)),
             {side, 0, 0});
  }
  b.BeginSubMesh();
  for (int i = 0; i < n; ++i) {  // rim: a shallow cone to the hub on each side
    const float a0 = step * static_cast<float>(i), a1 = a0 + step;
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 hub{side * (half - inset * 0.5f), 0, 0};
      b.Triangle(Round(a0, rim, side * (half - inset)), Round(a1, rim, side * (half - inset)), hub,
                 {side, 0, 0});
    }
  }
  return b.Finish();
}

}  // namespace game
