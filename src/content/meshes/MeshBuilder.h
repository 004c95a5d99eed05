#pragma once
// Collects faces for the procedural meshes. Faces are given with the way they face
// (their outward normal) and the builder winds them clockwise seen from that side, as the
// renderer expects, so callers can list corners in any turning order. Flat faces get their
// own vertices (hard edges); SmoothQuad shares normals per corner for round surfaces.
// BeginSubMesh starts the part that the renderer's next material paints.
#include <memory>

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name);

  // Ends the current sub-mesh and starts the next one.
  void BeginSubMesh();
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua = {0, 0}, Vec2 ub = {1, 0},
                Vec2 uc = {1, 1});
  // a, b, c, d in order round the quad (either way round).
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud);
  // A quad whose corners carry their own normals (a piece of a curved surface).
  void SmoothQuad(const Vec3 p[4], const Vec3 n[4], const Vec2 uv[4]);
  // An axis-aligned box; texture coordinates 0..1 on every face.
  void Box(Vec3 centre, Vec3 size);
  // A box whose edges are cut off by `bevel` (at most two thirds of the smallest half-side).
  void BevelledBox(Vec3 centre, Vec3 size, float bevel);
  // A flat rectangle on the plane y = `height`, facing up; uv = position x, z / uvMetres.
  void GroundRect(Vec2 from, Vec2 to, float height, float uvMetres = 1);

  // Faces over shared vertices, for surfaces whose neighbouring faces agree on normals:
  // a vertex, and a triangle of three of them facing `outward`.
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv);
  void Wind(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);

  std::shared_ptr<engine::Mesh> Finish();

 private:
  std::shared_ptr<engine::Mesh> mesh_;
  uint32_t subMeshStart_ = 0;
};

}  // namespace game
