/*
 * Builds the body mesh of every vehicle shape at one size and checks its parts and bounds. It also
 * checks that equal requests share a mesh and how shape names are looked up.
 */
#include <gtest/gtest.h>

#include "content/vehicles/VehicleBodyMesh.h"

using game::BodyShape;
using game::VehicleBodyMesh;

namespace {

TEST(VehicleBodyMesh, EveryStyleFillsItsSizeWithPaintGlassAndLamps) {
  const engine::Vec3 size{1.8f, 1.5f, 4.4f};
  for (size_t i = 0; i < game::kBodyShapeNames.size(); ++i) {
    const auto shape = static_cast<BodyShape>(i);
    const auto mesh = VehicleBodyMesh::Build(shape, size);
    // Stops at the first shape with a wrong part count and names it.
    ASSERT_EQ(mesh->subMeshCount(), 3) << game::kBodyShapeNames[i];
    const engine::Vec3 extent = mesh->bounds.size();
    EXPECT_NEAR(extent.x, size.x, 0.02f) << game::kBodyShapeNames[i];
    EXPECT_NEAR(extent.y, size.y, 0.02f) << game::kBodyShapeNames[i];
    // The tail may carry a little more (a spare wheel), never much.
    EXPECT_GE(extent.z, size.z - 0.02f);
    // For a length of 4.4 the bounds may run from 4.38 to 4.65.
    EXPECT_LE(extent.z, size.z + 0.25f);
  }
}

TEST(VehicleBodyMesh, StylesDifferAndAreShared) {
  const engine::Vec3 size{1.8f, 1.5f, 4.4f};
  EXPECT_EQ(VehicleBodyMesh::Build(BodyShape::Van, size),
            VehicleBodyMesh::Build(BodyShape::Van, size));
  // Compares vertex counts, so the two shapes must differ in geometry and not only as objects.
  EXPECT_NE(VehicleBodyMesh::Build(BodyShape::Van, size)->positions.size(),
            VehicleBodyMesh::Build(BodyShape::Pickup, size)->positions.size());
  EXPECT_EQ(VehicleBodyMesh::ShapeNamed("minibus"), BodyShape::Minibus);
  // An unknown name gives the sedan instead of an error.
  EXPECT_EQ(VehicleBodyMesh::ShapeNamed("tractor"), BodyShape::Sedan);
}

}  // namespace
