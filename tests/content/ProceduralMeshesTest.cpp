/*
 * Builds a sample of each procedural mesh and checks its geometry without drawing anything. One
 * table of samples feeds two checks, the first on bounds and index ranges, the second on the
 * direction each triangle faces, so a new row is covered by both. The dashed line check builds its
 * own grounds, as it compares two versions of one line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/meshes/BarrierMesh.h"
#include "content/meshes/BayLinesMesh.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/CarBodyMesh.h"
#include "content/meshes/ConeMesh.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/KerbMesh.h"
#include "content/meshes/WheelMesh.h"

using namespace engine;

namespace {

// The mesh comes from a function, so it is built inside the test that uses it and the row itself
// holds only the expected values.
struct Case {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vec3 size;  // of the bounds
  int subMeshes;
};

std::vector<Case> Cases() {
  return {
      {"box", [] { return game::BoxMesh::Unit(); }, {1, 1, 1}, 1},
      {"car body",
       [] {
         return game::CarBodyMesh::Build({1.8f, 1.4f, 4.2f});
       },
       {1.8f, 1.4f, 4.2f},
       4},
      {"wheel", [] { return game::WheelMesh::Build(0.35f, 0.25f); }, {0.25f, 0.7f, 0.7f}, 2},
      {"cone", [] { return game::ConeMesh::Build(0.75f); }, {0.4125f, 0.75f, 0.4125f}, 2},
      {"barrier",
       [] {
         return game::BarrierMesh::Build({2, 1, 0.4f});
       },
       {2, 1, 0.4f},
       3},
      {"kerb",
       [] {
         return game::KerbMesh::Build({0.4f, 0.2f, 5});
       },
       {0.4f, 0.2f, 5},
       2},
      {"bay lines",
       [] {
         // The expected size is the bay plus one line width on each axis: 2.5 + 0.2 = 2.7 and 5 +
         // 0.2 = 5.2. The height is zero because the lines are flat.
         return game::BayLinesMesh::Build({2.5f, 5}, 0.2f);
       },
       {2.7f, 0, 5.2f},
       1},
      {"ground",
       [] {
         // The ground is flat too, but its painted line lies kPaintLift above it, which is the
         // whole height of the bounds.
         return game::GroundMesh::Build({30, 20}, {{{-10, 0}, {10, 0}, 0.2f, 1, 1}});
       },
       {30, game::GroundMesh::kPaintLift, 20},
       2},
  };
}

TEST(ProceduralMeshes, MeshesHaveTheirSizeCentreAndParts) {
  for (const Case& c : Cases()) {
    const auto m = c.make();
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(m->bounds.size()[axis], c.size[axis], 1e-3f) << c.name << " axis " << axis;
    if (c.name != "ground" && c.name != "bay lines") {  // those lie on their origin's plane
      EXPECT_NEAR(glm::length(m->bounds.center), 0, 1e-3f) << c.name;
    }
    EXPECT_EQ(m->subMeshCount(), c.subMeshes) << c.name;
    // Counts the indices of the parts seen so far. Each part must start at this count and the
    // final count must equal the index list, so there is no gap, overlap or leftover.
    uint32_t covered = 0;
    for (int i = 0; i < m->subMeshCount(); ++i) {
      EXPECT_EQ(m->GetSubMesh(i).indexStart, covered) << c.name << " parts follow each other";
      covered += m->GetSubMesh(i).indexCount;
      // Only the ground may have a part with no indices.
      if (c.name != "ground") {
        EXPECT_GT(m->GetSubMesh(i).indexCount, 0u) << c.name << " part " << i;
      }
    }
    EXPECT_EQ(covered, m->indices.size()) << c.name;
  }
}

// The renderer culls faces seen from behind: every face must wind clockwise as seen from
// the side its normals point to.
TEST(ProceduralMeshes, FacesWindTowardsTheirNormals) {
  for (const Case& c : Cases()) {
    const auto m = c.make();
    // Normals are looked up with the same index as positions, so both lists must have the same
    // length.
    ASSERT_EQ(m->normals.size(), m->positions.size()) << c.name;
    ASSERT_EQ(m->indices.size() % 3, 0u) << c.name;
    int wrong = 0;
    for (size_t i = 0; i < m->indices.size(); i += 3) {
      const uint32_t a = m->indices[i], b = m->indices[i + 1], d = m->indices[i + 2];
      // Checked before the indices are used to read positions and normals.
      ASSERT_LT(std::max({a, b, d}), m->positions.size()) << c.name;
      // The cross product of the two edges points to the side the winding faces. A positive dot
      // product with the summed normals means they agree; a triangle with no area gives zero and
      // counts as wrong.
      const Vec3 face =
          glm::cross(m->positions[b] - m->positions[a], m->positions[d] - m->positions[a]);
      const Vec3 normals = m->normals[a] + m->normals[b] + m->normals[d];
      if (glm::dot(face, normals) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(ProceduralMeshes, DashedLinesArePaintedInPieces) {
  // The line is 20 long. Solid, it is one quad of two triangles, so 6 indices; with dashes of 1
  // and gaps of 1 it becomes 20 / (1 + 1) = 10 quads, so 60.
  const auto solid = game::GroundMesh::Build({30, 30}, {{{-10, 0}, {10, 0}, 0.2f}});
  const auto dashed = game::GroundMesh::Build({30, 30}, {{{-10, 0}, {10, 0}, 0.2f, 1, 1}});
  EXPECT_EQ(solid->GetSubMesh(game::GroundMesh::kPaint).indexCount, 6u);
  EXPECT_EQ(dashed->GetSubMesh(game::GroundMesh::kPaint).indexCount, 10u * 6u);
}

}  // namespace
