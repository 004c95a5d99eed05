// The sky behind a view and the haze over far surfaces.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

using namespace gltest;

namespace {

const Color kOverhead = Color::FromBytes(40, 80, 200);
const Color kHaze = Color::FromBytes(230, 230, 220);

int Blue(const PngImage& p, int x, int y) { return p.At(x, y, 2) - p.At(x, y, 0); }

class SkyPictureTest : public GlFixture {
 protected:
  Camera* MakeView(bool sky) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 2, 0});
    o->transform().LookAt({0, 2.5f, 10});  // a little up: more sky than ground
    Camera* c = o->AddComponent<Camera>();
    c->clearColor = kOverhead;
    if (sky) c->skyHorizon = kHaze;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({90, 0, 0});
    sun->AddComponent<Light>();
    return c;
  }
  static void MakeBox(Vec3 at, Vec3 size, Color colour) {
    GameObject* o = GameObject::Create("Box");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(size);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(game::BoxMesh::Unit());
    auto m = std::make_shared<Material>();
    m->SetColor(colour);
    m->SetUnlit(true);
    r->SetMaterial(m);
  }
};

// Overhead the sky is its deep colour; towards the horizon it pales into the haze, row by row.
TEST_F(SkyPictureTest, TheSkyPalesFromOverheadToTheHorizon) {
  Camera* cam = nullptr;
  host().Build([&] { cam = MakeView(true); });
  host().Step();
  const PngImage p = Shoot("sky_gradient");
  const Vec3 horizon = cam->WorldToScreenPoint({0, 2, 1000});
  const int x = kWidth / 2, bottom = static_cast<int>(horizon.y) - 2;
  ASSERT_GT(bottom, kHeight / 2) << "the horizon is low in the picture";
  EXPECT_NEAR(p.At(x, 0, 2), 200, 40) << "deep blue at the top";
  EXPECT_GT(Blue(p, x, 0), Blue(p, x, bottom) + 60) << "pale at the horizon";
  EXPECT_GT(Brightness(p, x, bottom), Brightness(p, x, 0) + 150);
  int rises = 0, falls = 0;
  for (int y = 8; y <= bottom; y += 8) {
    const int step = Brightness(p, x, y) - Brightness(p, x, y - 8);
    rises += step > 0;
    falls += step < -3;
  }
  EXPECT_GT(rises, 4) << "a gradient, not two bands";
  EXPECT_EQ(falls, 0) << "brightening all the way down";
}

// Without a haze colour the background stays the plain clear colour and nothing fades.
TEST_F(SkyPictureTest, WithoutAHazeTheBackgroundIsPlain) {
  host().Build([&] { MakeView(false); });
  host().Step();
  const PngImage p = Shoot("sky_plain");
  for (int y : {0, kHeight / 3, kHeight / 2}) EXPECT_NEAR(p.At(kWidth / 2, y, 2), 200, 2) << y;
}

// Of two like boxes the far one is nearer the haze's colour; a near one keeps its own.
TEST_F(SkyPictureTest, FarSurfacesFadeIntoTheHaze) {
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeView(true);
    MakeBox({-1.5f, 2, 8}, {1, 1, 1}, Color::FromBytes(200, 20, 20));
    MakeBox({40, 2, 250}, {30, 30, 1}, Color::FromBytes(200, 20, 20));
  });
  host().Step();
  const PngImage p = Shoot("sky_fog");
  const auto at = [&](Vec3 w) {
    const Vec3 s = cam->WorldToScreenPoint(w);
    return std::array<int, 2>{static_cast<int>(s.x), static_cast<int>(s.y)};
  };
  const auto near = at({-1.5f, 2, 7.5f}), far = at({40, 2, 249.5f});
  EXPECT_NEAR(p.At(near[0], near[1], 0), 200, 6) << "the near box keeps its red";
  EXPECT_LT(p.At(near[0], near[1], 2), 30);
  EXPECT_GT(p.At(far[0], far[1], 2), 120) << "the far one takes the haze";
  EXPECT_GT(p.At(far[0], far[1], 0), 190);
}

}  // namespace
