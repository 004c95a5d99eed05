// What the mesh shader reads of a renderer's draw: placement rows and byte colours.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/gl/MeshInstance.h"

using namespace engine;

// Each case gives a colour pair as set on the material and the pair expected back from the
// instance. Every slot starts from a zeroed instance, so a value found in it can only come from
// that one SetSlot call.
TEST(MeshInstanceTest, SlotsKeepColourEmissionAndLightingAsBytes) {
  const struct {
    Color color, emission;
    bool unlit;
    // A channel is stored as the nearest of 256 steps: 0.5 * 255 = 127.5 reads back as 128, 0.25
    // as 64 and 0.8 as 204.
    Color shownColor, shownEmission;
  } cases[] = {
      {Color::FromBytes(30, 110, 220, 128), Color::black, false,
       Color::FromBytes(30, 110, 220, 128), Color::black},
      {Color{0.5f, 0.25f, 1, 1}, Color{0.8f, 0.8f, 0.6f, 1}, true, Color::FromBytes(128, 64, 255),
       Color::FromBytes(204, 204, 153)},
      // Beyond 0..1 the screen shows the same as the ends.
      {Color{1.7f, -0.2f, 0, 2}, Color{3, 0, 0, 1}, false, Color{1, 0, 0, 1}, Color::red},
  };
  for (int slot = 0; slot < MeshInstance::kSlots; ++slot)
    for (const auto& c : cases) {
      Material m;
      m.SetColor(c.color);
      m.SetEmissionColor(c.emission);
      m.SetUnlit(c.unlit);
      MeshInstance instance{};
      instance.SetSlot(slot, m);
      EXPECT_EQ(instance.color(slot), c.shownColor);
      EXPECT_EQ(instance.emission(slot), c.shownEmission);
      EXPECT_EQ(instance.unlit(slot), c.unlit);
    }
}

TEST(MeshInstanceTest, RowsPlaceAPointAsTheMatrixDoes) {
  // The negative z scale mirrors the model, so the rows are also tried on a matrix that is no
  // plain rotation.
  const Mat4 model = glm::translate(Mat4(1), Vec3{3, -2, 7}) *
                     glm::rotate(Mat4(1), 0.7f, glm::normalize(Vec3{1, 2, 3})) *
                     glm::scale(Mat4(1), Vec3{2, 0.5f, -1});
  MeshInstance instance{};
  instance.SetModel(model);
  const Vec4 p{0.3f, -1.2f, 2.5f, 1};
  const Vec4 expected = model * p;
  // glm indexes a matrix by column first, while modelRows goes by row, so a swapped index would
  // give wrong dot products here.
  for (int row = 0; row < 3; ++row)
    EXPECT_NEAR(glm::dot(Vec4(instance.modelRows[row][0], instance.modelRows[row][1],
                              instance.modelRows[row][2], instance.modelRows[row][3]),
                         p),
                expected[row], 1e-5f);
  // Rotation and scale leave the last column alone, so the translation can be compared exactly.
  EXPECT_EQ(instance.translation(), (Vec3{3, -2, 7}));
}
