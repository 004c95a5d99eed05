/*
 * Builds a traffic cone from a square foot, a straight taper cut into three bands and a flat top.
 * Heights are laid out from 0 up to h and only moved to the centred position at the end. Build
 * asks the shared store, which calls Make when it has no such mesh yet.
 */
#include "content/meshes/ConeMesh.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

namespace {

Vec3 Ring(float angle, float r, float y) { return {r * std::sin(angle), y, r * std::cos(angle)}; }

// One stretch of the tapering body between heights y0 and y1.
void Band(MeshBuilder& b, float h, float y0, float y1, int n) {
  const float base = h * 0.2f, tip = h * 0.04f, foot = h * 0.05f;
  // The taper is one line from base at the foot to tip at h, whatever y0 and y1 are, so separate
  // bands meet without a step: at 0.45h both neighbours get about 0.133h.
  auto radius = [&](float y) { return base + (tip - base) * (y - foot) / (h - foot); };
  const float step = 6.2831853f / static_cast<float>(n);
  const float slope = (base - tip) / (h - foot);  // how far the normal leans up
  for (int i = 0; i < n; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = a0 + step;
    const Vec3 p[4] = {Ring(a0, radius(y0), y0), Ring(a1, radius(y0), y0), Ring(a1, radius(y1), y1),
                       Ring(a0, radius(y1), y1)};
    const Vec3 n0 = Ring(a0, 1, slope), n1 = Ring(a1, 1, slope);
    const Vec3 nn[4] = {n0, n1, n1, n0};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    b.SmoothQuad(p, nn, uv);
  }
}

}  // namespace

std::shared_ptr<engine::Mesh> ConeMesh::Build(float height, int segments) {
  return SharedMesh::Get("Cone", {height, static_cast<float>(segments)},
                         [&] { return Make(height, segments); });
}

std::shared_ptr<engine::Mesh> ConeMesh::Make(float height, int segments) {
  const float h = std::max(height, 0.05f);
  const int n = std::clamp(segments, 6, 48);
  const float foot = h * 0.05f;
  MeshBuilder b("Cone");
  b.Box({0, foot * 0.5f, 0}, {h * 0.55f, foot, h * 0.55f});
  Band(b, h, foot, h * 0.45f, n);
  Band(b, h, h * 0.7f, h, n);
  const float tip = h * 0.04f;
  const float step = 6.2831853f / static_cast<float>(n);
  for (int i = 0; i < n; ++i)  // the flat top
    b.Triangle(Ring(step * static_cast<float>(i), tip, h),
               Ring(step * static_cast<float>(i + 1), tip, h), {0, h, 0}, {0, 1, 0});
  b.BeginSubMesh();
  // Comes last because the body's sub-mesh is closed by now; this fills the gap the two body bands
  // left.
  Band(b, h, h * 0.45f, h * 0.7f, n);
  auto mesh = b.Finish();
  // The vertices move after Finish, so the bounds are worked out again to match.
  for (Vec3& p : mesh->positions) p.y -= h * 0.5f;
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace game
