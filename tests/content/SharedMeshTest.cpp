// Identical procedural meshes are one mesh, so the renderer can draw them in one batch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/meshes/BarrierMesh.h"
#include "content/meshes/BayLinesMesh.h"
#include "content/meshes/ConeMesh.h"
#include "content/meshes/KerbMesh.h"
#include "content/meshes/SharedMesh.h"
#include "content/meshes/WheelMesh.h"

namespace {

using game::SharedMesh;
using MeshOf = std::function<std::shared_ptr<engine::Mesh>(float)>;

// Pairs a label for failure traces with a builder cut down to one float, so that one loop can
// drive builders whose own parameters differ; the other dimensions are fixed in each lambda.
struct Kind {
  std::string name;
  MeshOf build;
};

const std::vector<Kind> kKinds = {
    {"cone", [](float s) { return game::ConeMesh::Build(s); }},
    {"barrier",
     [](float s) {
       return game::BarrierMesh::Build({s, 1, 0.4f});
     }},
    {"kerb",
     [](float s) {
       return game::KerbMesh::Build({s, 0.2f, 0.4f});
     }},
    {"wheel", [](float s) { return game::WheelMesh::Build(s, 0.25f); }},
    {"bay",
     [](float s) {
       return game::BayLinesMesh::Build({s, 5});
     }},
};

TEST(SharedMesh, SameParametersGiveTheSameMeshOthersTheirOwn) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    // All three pointers are held at once, and comparing shared_ptrs compares addresses: a and b
    // must be the same object, not merely equal in content.
    const auto a = k.build(0.9f), b = k.build(0.9f), other = k.build(1.7f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    EXPECT_FALSE(a->indices.empty());
  }
}

TEST(SharedMesh, ASharedMeshIsTheMeshItsBuilderMakes) {
  const auto shared = game::ConeMesh::Build(1.25f);
  const auto fresh = game::ConeMesh::Make(1.25f);
  // Build and Make have to give separate objects here, or the comparisons below would only compare
  // a mesh with itself.
  EXPECT_NE(shared, fresh);
  EXPECT_EQ(shared->positions, fresh->positions);
  EXPECT_EQ(shared->indices, fresh->indices);
  EXPECT_EQ(shared->subMeshCount(), fresh->subMeshCount());
}

TEST(SharedMesh, BuildsOncePerKey) {
  int built = 0;
  auto make = [&] {
    ++built;
    return std::make_shared<engine::Mesh>("Test");
  };
  const auto a = SharedMesh::Get("SharedMeshTest", {1, 2}, make);
  const auto b = SharedMesh::Get("SharedMeshTest", {1, 2}, make);
  const auto c = SharedMesh::Get("SharedMeshTest", {2, 1}, make);
  const auto d = SharedMesh::Get("SharedMeshTestOther", {1, 2}, make);
  // The key is the name together with the ordered numbers: {2, 1} is not {1, 2}, and another name
  // starts afresh. Of the four calls only the second finds a mesh, so make runs three times.
  EXPECT_EQ(built, 3);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, d);
}

}  // namespace
