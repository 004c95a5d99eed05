// Copies of one shared mesh in one batch still draw each object where it stands, in its own
// colours, lit or unlit as its own material says.
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/ConeMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

using namespace gltest;

namespace {

// Draws cones side by side under a dim sun and checks single pixels of the rendered picture. SetUp
// places the camera and the sun, Cone adds one object with two materials, and the tests step the
// host before they shoot. World points become pixels through that same camera, so the sampled
// places move with it.
class SharedMeshPictureTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // GlFixture::SetUp may skip the test, but a skip there returns only from that function, so the
    // scene must not be built after it.
    if (IsSkipped()) return;
    host().Build([&] {
      camera = MakeCamera({0, 0.5f, -6}, {0, 0.5f, 0});
      camera->clearColor = Color::black;
      MakeSun({30, 0, 0})->intensity = 0.2f;  // lit surfaces come out dark
    });
  }
  MeshRenderer* Cone(float x, Color body, bool unlit) {
    MeshRenderer* r = nullptr;
    host().Build([&] {
      GameObject* o = GameObject::Create("Cone");
      o->transform().SetPosition({x, 0.75f, 0});
      r = o->AddComponent<MeshRenderer>();
      r->SetMesh(game::ConeMesh::Build(1.5f));
      // Order matters: the body's colour goes in first and white second, and the tests expect the
      // second on the band. Each cone gets new materials, so copies never share one.
      for (Color c : {body, Color::white}) {
        auto m = std::make_shared<Material>();
        m->SetColor(c);
        m->SetUnlit(unlit);
        r->AddMaterial(m);
      }
    });
    return r;
  }
  Vec3 ScreenOf(float x, float y) const { return camera->WorldToScreenPoint({x, y, 0}); }
  // Channel 0 is red, 1 green and 2 blue. Fractions are cut off, so 100.9 reads pixel 100.
  static int Channel(const PngImage& p, Vec3 at, int channel) {
    return p.At(static_cast<int>(at.x), static_cast<int>(at.y), channel);
  }

  Camera* camera = nullptr;
};

TEST_F(SharedMeshPictureTest, EachCopyKeepsItsPlaceAndColours) {
  const struct {
    float x;
    Color colour;
    int channel;
  } cones[] = {{-2.2f, Color::red, 0}, {0, Color::green, 1}, {2.2f, Color::blue, 2}};
  for (const auto& c : cones) Cone(c.x, c.colour, /*unlit=*/true);
  host().Step();
  const PngImage p = Shoot("shared_cones");
  EXPECT_EQ(backend().stats().meshInstances, 3) << "three cones, body and band in one draw";
  EXPECT_LE(backend().stats().drawCalls, 2) << "the cones, and their shadows";
  for (const auto& c : cones) {
    const Vec3 foot = ScreenOf(c.x, 0.25f);  // the body, below the white band
    SCOPED_TRACE(c.channel);
    EXPECT_GT(Channel(p, foot, c.channel), 200);
    for (int other = 0; other < 3; ++other) {
      if (other == c.channel) continue;
      EXPECT_LT(Channel(p, foot, other), 60);
    }
    const Vec3 band = ScreenOf(c.x, 0.85f);
    EXPECT_GT(Brightness(p, static_cast<int>(band.x), static_cast<int>(band.y)), 600)
        << "the band in the second material's white";
  }
  // Halfway between the cones at -2.2 and 0, where the black background must show through.
  const Vec3 between = ScreenOf(-1.1f, 0.25f);
  EXPECT_LT(Brightness(p, static_cast<int>(between.x), static_cast<int>(between.y)), 30);
}

TEST_F(SharedMeshPictureTest, LitAndUnlitCopiesShareABatchAndKeepTheirLook) {
  Cone(-1.2f, Color::red, /*unlit=*/true);
  Cone(1.2f, Color::red, /*unlit=*/false);
  host().Step();
  const PngImage p = Shoot("lit_and_unlit_cones");
  const int unlit = Channel(p, ScreenOf(-1.2f, 0.25f), 0);
  const int lit = Channel(p, ScreenOf(1.2f, 0.25f), 0);
  EXPECT_GT(unlit, 240) << "unlit shows its colour as it is";
  EXPECT_LT(lit, unlit - 60) << "lit by a dim sun it is darker";
  // Together with the checks above, an unlit value of 255 leaves 21 to 194 for the lit cone: dim,
  // but not black.
  EXPECT_GT(lit, 20);
}

}  // namespace
