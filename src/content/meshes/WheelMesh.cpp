#include "content/meshes/WheelMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

namespace {

// A point on the circle of radius r in the wheel's y-z plane, at x.
Vec3 Round(float angle, float r, float x) { return {x, r * std::cos(angle), r * std::sin(angle)}; }

// The tread: n faces round the wheel, each column's two corners shared by its neighbours.
void Tread(MeshBuilder& b, int n, float r, float half) {
  const float step = 6.2831853f / static_cast<float>(n);
  std::vector<uint32_t> tread;  // per column: the -x and the +x corner; the seam twice
  for (int i = 0; i <= n; ++i) {
    const float a = step * static_cast<float>(i), u = static_cast<float>(i) / static_cast<float>(n);
    const Vec3 normal = Round(a, 1, 0);  // round, so shared normals per column
    tread.push_back(b.Vertex(Round(a, r, -half), normal, {u, 0}));
    tread.push_back(b.Vertex(Round(a, r, half), normal, {u, 1}));
  }
  for (int i = 0; i < n; ++i) {
    const uint32_t* q = &tread[static_cast<size_t>(2 * i)];  // a0 -x, a0 +x, a1 -x, a1 +x
    const Vec3 outward = Round(step * (static_cast<float>(i) + 0.5f), 1, 0);
    b.Wind(q[0], q[1], q[3], outward);
    b.Wind(q[0], q[3], q[2], outward);
  }
}

// A ring of n vertices at radius `at` and `x`, flat towards `side`, mapped across the face of a
// wheel of radius r.
std::vector<uint32_t> Ring(MeshBuilder& b, int n, float r, float at, float x, float side) {
  const float step = 6.2831853f / static_cast<float>(n);
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) {
    const Vec3 p = Round(step * static_cast<float>(i), at, x);
    out.push_back(b.Vertex(p, {side, 0, 0}, {0.5f + p.z / (2 * r), 0.5f + p.y / (2 * r)}));
  }
  return out;
}

}  // namespace

std::shared_ptr<engine::Mesh> WheelMesh::Build(float radius, float width, int segments) {
  return SharedMesh::Get("Wheel", {radius, width, static_cast<float>(segments)}, [&] {
    auto wheel = Make(radius, width, segments);
    // Most wheels on screen are a few dozen pixels across (parked cars, traffic): coarser
    // circles there look the same and cost the rasteriser a half or a third of the vertices.
    engine::Mesh* finer = wheel.get();
    for (const auto& [coarser, below] :
         {std::pair{segments / 2, kHalfDetailBelow}, std::pair{segments / 3, kThirdDetailBelow}}) {
      if (coarser < kFewestSegments) break;
      finer->lowDetail = MakeCoarse(radius, width, coarser);
      finer->lowDetailBelow = below;
      finer = finer->lowDetail.get();
    }
    return wheel;
  });
}

std::shared_ptr<engine::Mesh> WheelMesh::Make(float radius, float width, int segments) {
  const float r = std::max(radius, 0.01f), half = std::max(width, 0.01f) * 0.5f;
  const int n = std::clamp(segments, kFewestSegments, 64);
  const float rim = r * 0.62f;       // where rubber meets metal
  const float inset = half * 0.35f;  // the rim sits inside the side walls
  MeshBuilder b("Wheel");
  // Neighbouring faces share their vertices (the tread's columns, the rings of the side
  // walls and of the rims): the same faces and normals for less than half the vertices.
  Tread(b, n, r, half);
  auto ring = [&](float at, float x, float side) { return Ring(b, n, r, at, x, side); };
  auto next = [n](int i) { return static_cast<size_t>((i + 1) % n); };
  for (float side : {-1.0f, 1.0f}) {  // side walls, down to the rim
    const auto outer = ring(r, side * half, side), inner = ring(rim, side * (half - inset), side);
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<size_t>(i);
      b.Wind(outer[k], outer[next(i)], inner[next(i)], {side, 0, 0});
      b.Wind(outer[k], inner[next(i)], inner[k], {side, 0, 0});
    }
  }
  b.BeginSubMesh();
  for (float side : {-1.0f, 1.0f}) {  // rim: a shallow cone to the hub on each side
    const auto edge = ring(rim, side * (half - inset), side);
    const uint32_t hub = b.Vertex({side * (half - inset * 0.5f), 0, 0}, {side, 0, 0}, {0.5f, 0.5f});
    for (int i = 0; i < n; ++i)
      b.Wind(edge[static_cast<size_t>(i)], edge[next(i)], hub, {side, 0, 0});
  }
  return b.Finish();
}

std::shared_ptr<engine::Mesh> WheelMesh::MakeCoarse(float radius, float width, int segments) {
  const float r = std::max(radius, 0.01f), half = std::max(width, 0.01f) * 0.5f;
  const int n = std::clamp(segments, kFewestSegments, 64);
  const float rim = r * 0.62f;
  MeshBuilder b("Wheel");
  Tread(b, n, r, half);
  // Each side a flat polygon, fanned from its first corner.
  auto disc = [&](float at, float x, float side) {
    const auto corners = Ring(b, n, r, at, x, side);
    for (size_t i = 1; i + 1 < corners.size(); ++i)
      b.Wind(corners[0], corners[i], corners[i + 1], {side, 0, 0});
  };
  for (float side : {-1.0f, 1.0f}) disc(r, side * half, side);
  b.BeginSubMesh();
  // The rim a hair outside the side wall, so it is never lost in it.
  for (float side : {-1.0f, 1.0f}) disc(rim, side * (half + r * 0.02f), side);
  return b.Finish();
}

}  // namespace game
