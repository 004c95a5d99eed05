#include <gtest/gtest.h>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

using namespace gltest;

namespace {

class RenderPictureTest : public GlFixture {
 protected:
  Camera* MakeCamera(Vec3 position, Vec3 lookAt) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(position);
    o->transform().LookAt(lookAt);
    Camera* c = o->AddComponent<Camera>();
    c->clearColor = Color::black;
    return c;
  }
  void MakeSun(Vec3 euler) {
    GameObject* o = GameObject::Create("Sun");
    o->transform().SetEulerAngles(euler);
    o->AddComponent<Light>();
  }
  GameObject* MakeBox(Vec3 position, Color colour) {
    GameObject* o = GameObject::Create("Box");
    o->transform().SetPosition(position);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = game::BoxMesh::Unit();
    auto m = std::make_shared<Material>();
    m->color = colour;
    r->SetMaterial(m);
    return o;
  }
  // Mean x of the pixels where red clearly leads; -1 when there are none.
  static float RedCentreX(const PngImage& p) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.At(x, y, 0) > 60 && p.At(x, y, 0) > 2 * p.At(x, y, 1)) {
          sum += x;
          ++count;
        }
    return count ? static_cast<float>(sum / count) : -1;
  }
};

TEST_F(RenderPictureTest, LitRedBoxIsRedAndBrighterOnItsLitFace) {
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeCamera({0, 2.5f, -4}, {0, 0, 0});
    MakeSun({60, 0, 0});  // from above, a little from behind the camera
    MakeBox({0, 0, 0}, Color::red);
  });
  host().Step();
  const PngImage p = Shoot("lit_box");
  ASSERT_EQ(p.width, kWidth);
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_GT(p.At(cx, cy, 0), 2 * p.At(cx, cy, 1));
  EXPECT_GT(p.At(cx, cy, 0), 2 * p.At(cx, cy, 2));
  const Vec3 top = cam->WorldToScreenPoint({0, 0.5f, 0});
  const Vec3 front = cam->WorldToScreenPoint({0, -0.2f, -0.5f});
  const int topRed = p.At(static_cast<int>(top.x), static_cast<int>(top.y), 0);
  const int frontRed = p.At(static_cast<int>(front.x), static_cast<int>(front.y), 0);
  EXPECT_GT(frontRed, 30) << "the front face is in view";
  EXPECT_GT(topRed, frontRed + 30) << "the face turned to the light is brighter";
}

TEST_F(RenderPictureTest, CameraMovedRightSeesTheBoxMoveLeft) {
  GameObject* eye = nullptr;
  host().Build([&] {
    eye = MakeCamera({0, 0, -5}, {0, 0, 0})->gameObject();
    MakeSun({50, 30, 0});
    MakeBox({0, 0, 0}, Color::red);
  });
  host().Step();
  const float before = RedCentreX(Shoot("centre"));
  eye->transform().SetPosition({1.5f, 0, -5});
  const float after = RedCentreX(Shoot("moved_right"));
  ASSERT_GT(before, 0);
  ASSERT_GT(after, 0);
  EXPECT_NEAR(before, kWidth / 2.0f, 3);
  EXPECT_LT(after, before - 40);
}

TEST_F(RenderPictureTest, ObjectToTheRightOfTheWorldIsOnTheRightOfTheScreen) {
  host().Build([&] {
    MakeCamera({0, 0, -6}, {0, 0, 0});
    MakeSun({50, 30, 0});
    MakeBox({2, 0, 0}, Color::red);
  });
  host().Step();
  EXPECT_GT(RedCentreX(Shoot("box_right")), kWidth * 0.6f);
}

TEST_F(RenderPictureTest, GroundedObjectDarkensTheGroundBeneathItsEdges) {
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeCamera({0, 6, -6}, {0, 0, 0});
    MakeSun({90, 0, 0});  // straight down: the ground is evenly lit
    GameObject* ground = MakeBox({0, -0.5f, 0}, Color::white);
    ground->transform().SetLocalScale({20, 1, 20});
    ground->GetComponent<MeshRenderer>()->castShadow = false;
    MakeBox({0, 0.5f, 0}, Color::red);
  });
  host().Step();
  const PngImage p = Shoot("blob");
  auto groundAt = [&](Vec3 world) {
    const Vec3 s = cam->WorldToScreenPoint(world);
    return Brightness(p, static_cast<int>(s.x), static_cast<int>(s.y));
  };
  const int open = groundAt({3, 0, 0});
  EXPECT_GT(open, 500) << "lit ground away from the box";
  EXPECT_LT(groundAt({0.55f, 0, 0}), open - 60) << "in the patch beside the box";
  EXPECT_LT(groundAt({-0.55f, 0, 0}), open - 60);
}

}  // namespace
