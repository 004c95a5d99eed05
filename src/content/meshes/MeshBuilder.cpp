/*
 * Appends vertices and triangle indices to one mesh and cuts the index list into consecutive
 * sub-mesh ranges. The shapes come down to Vertex, which stores a corner and returns its index,
 * and Wind, which orders three indices by the outward direction. BeginSubMesh closes the range of
 * the faces added since the last cut, so the faces of one material must be added together. Finish
 * comes last: it closes the open range, computes the bounds and hands out the mesh that the
 * builder still holds.
 */
#include "content/meshes/MeshBuilder.h"

#include <algorithm>

namespace game {

using engine::Mesh;
using engine::SubMesh;

MeshBuilder::MeshBuilder(std::string name) : mesh_(std::make_shared<Mesh>(std::move(name))) {}

uint32_t MeshBuilder::Vertex(Vec3 p, Vec3 n, Vec2 uv) {
  mesh_->positions.push_back(p);
  // A normal too short to normalise would give NaNs, so it becomes straight up.
  mesh_->normals.push_back(glm::length(n) > 1e-9f ? glm::normalize(n) : Vec3{0, 1, 0});
  mesh_->uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_->positions.size() - 1);
}

// Clockwise seen from outside: in left-handed space (b - a) x (c - a) then points outwards.
void MeshBuilder::Wind(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const auto& p = mesh_->positions;
  const Vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
  // Swapping two corners reverses the turn. At exactly 0 (no area, or `outward` lying in the
  // plane) the given order stays.
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
}

void MeshBuilder::BeginSubMesh() {
  const auto end = static_cast<uint32_t>(mesh_->indices.size());
  // A range is a start and a count: after 36 indices and then 12 more, the second range is {36,
  // 12}.
  mesh_->subMeshes.push_back({subMeshStart_, end - subMeshStart_});
  subMeshStart_ = end;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua, Vec2 ub, Vec2 uc) {
  Wind(Vertex(a, outward, ua), Vertex(b, outward, ub), Vertex(c, outward, uc), outward);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
  Quad(a, b, c, d, outward, {0, 0}, {1, 0}, {1, 1}, {0, 1});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec2 ua, Vec2 ub, Vec2 uc,
                       Vec2 ud) {
  const uint32_t i[4] = {Vertex(a, outward, ua), Vertex(b, outward, ub), Vertex(c, outward, uc),
                         Vertex(d, outward, ud)};
  // Both triangles share the diagonal a-c, which is why the corners must come in order round the
  // quad.
  Wind(i[0], i[1], i[2], outward);
  Wind(i[0], i[2], i[3], outward);
}

void MeshBuilder::SmoothQuad(const Vec3 p[4], const Vec3 n[4], const Vec2 uv[4]) {
  // The sum of the corner normals serves as the facing; only its sign against the triangle's
  // normal matters, so it needs no scaling.
  const Vec3 outward = n[0] + n[1] + n[2] + n[3];
  uint32_t i[4];
  for (int k = 0; k < 4; ++k) i[k] = Vertex(p[k], n[k], uv[k]);
  Wind(i[0], i[1], i[2], outward);
  Wind(i[0], i[2], i[3], outward);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size) { BevelledBox(centre, size, 0); }

void MeshBuilder::BevelledBox(Vec3 c, Vec3 size, float bevel) {
  const Vec3 e = glm::abs(size) * 0.5f;
  // The limit keeps at least a third of the smallest half-side flat. Half-sides 0.5, 0.15 and 0.2
  // allow a bevel of 0.1 at most, and `in` is then 0.4, 0.05 and 0.1.
  const float r = std::clamp(bevel, 0.0f, std::min({e.x, e.y, e.z}) * 2 / 3);
  const Vec3 in = e - Vec3(r);  // the flat part of each face reaches this far
  // Faces: for each axis and side, the inset flat rectangle.
  for (int axis = 0; axis < 3; ++axis) {
    for (float s : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vec3 n{0, 0, 0};
      n[axis] = s;
      auto corner = [&](float a, float b) {
        Vec3 p;
        p[axis] = s * e[axis];
        p[u] = a * in[u];
        p[v] = b * in[v];
        return c + p;
      };
      Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), n);
    }
  }
  if (r <= 0) return;
  // Edges: a strip between each pair of neighbouring faces.
  for (int along = 0; along < 3; ++along) {
    const int a = (along + 1) % 3, b = (along + 2) % 3;
    for (float sa : {-1.0f, 1.0f})
      for (float sb : {-1.0f, 1.0f}) {
        // An end of the strip, either on the face of axis a or on that of axis b. These are the
        // same positions as the inset faces' corners, so no gap opens between them.
        auto point = [&](float t, bool onA) {
          Vec3 p;
          p[along] = t * in[along];
          p[a] = sa * (onA ? e[a] : in[a]);
          p[b] = sb * (onA ? in[b] : e[b]);
          return c + p;
        };
        Vec3 n{0, 0, 0};
        n[a] = sa;
        n[b] = sb;
        Quad(point(-1, true), point(1, true), point(1, false), point(-1, false), n);
      }
  }
  // Corners: a triangle cutting each corner.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 s{sx, sy, sz};
        // Each corner of the triangle lies on one of the three faces that meet here, where two
        // edge strips end.
        Triangle(c + s * Vec3{e.x, in.y, in.z}, c + s * Vec3{in.x, e.y, in.z},
                 c + s * Vec3{in.x, in.y, e.z}, s);
      }
}

void MeshBuilder::GroundRect(Vec2 from, Vec2 to, float height, float uvMetres) {
  const Vec2 lo = glm::min(from, to), hi = glm::max(from, to);
  const float k = uvMetres > 0 ? 1 / uvMetres : 1;
  Quad({lo.x, height, lo.y}, {hi.x, height, lo.y}, {hi.x, height, hi.y}, {lo.x, height, hi.y},
       {0, 1, 0}, lo * k, Vec2{hi.x, lo.y} * k, hi * k, Vec2{lo.x, hi.y} * k);
}

std::shared_ptr<engine::Mesh> MeshBuilder::Finish() {
  // Without any BeginSubMesh call the list stays empty. After one call there are two ranges, so
  // the number of sub-meshes doesn't depend on whether the last one got faces.
  if (!mesh_->subMeshes.empty()) BeginSubMesh();  // close the last part, even if empty
  mesh_->RecalculateBounds();
  return mesh_;
}

}  // namespace game
