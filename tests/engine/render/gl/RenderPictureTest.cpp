/*
 * Builds small scenes of boxes, a sun and one or two cameras, draws them with OpenGL and checks
 * the pixels of the picture. A test sets up its objects inside host().Build, steps the host and
 * then calls Shoot, which gives the picture back. To know where to look, it projects a point of
 * the world through the camera and reads the pixel found there. The checks use margins and
 * comparisons within a picture or between pictures, not exact colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

using namespace gltest;

namespace {

// Adds a camera with a black background, so that colour in a picture comes from the objects, and
// boxes that each have a material of their own.
class RenderPictureTest : public GlFixture {
 protected:
  // The main camera, on black.
  static Camera* MakeCamera(Vec3 position, Vec3 lookAt) {
    // The qualified name is needed, as the plain one would call this function again without end.
    Camera* c = GlFixture::MakeCamera(position, lookAt);
    c->clearColor = Color::black;
    return c;
  }
  // The unit box reaches 0.5 from its centre each way, which is where the face positions in the
  // tests come from. With a material for each box, a test can change one without touching the
  // others.
  GameObject* MakeBox(Vec3 position, Color colour) {
    GameObject* o = GameObject::Create("Box");
    o->transform().SetPosition(position);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(game::BoxMesh::Unit());
    auto m = std::make_shared<Material>();
    m->SetColor(colour);
    r->SetMaterial(m);
    return o;
  }
  // Mean x of the pixels where red clearly leads; -1 when there are none.
  static float RedCentreX(const PngImage& p) {
    // A pixel counts when its red is over 60 and more than twice its green, so (100, 40) counts
    // while white and grey do not, however bright they are.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.At(x, y, 0) > 60 && p.At(x, y, 0) > 2 * p.At(x, y, 1)) {
          sum += x;
          ++count;
        }
    // Guards the division. As -1 is no column of the picture, callers can tell "no red at all"
    // from a real position.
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
  // The screen position serves directly as column and row of the picture. The points lie on the
  // top face at y 0.5 and on the front face at z -0.5, the side towards the camera.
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
  // Only the position changes and the camera goes on looking straight ahead, so the box has to
  // slip to the left. The host is not stepped again, so nothing but the camera differs between the
  // two shots.
  eye->transform().SetPosition({1.5f, 0, -5});
  const float after = RedCentreX(Shoot("moved_right"));
  // Rules out the -1 for a picture without red, which would otherwise pass the last check as "far
  // to the left".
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
    // One unit thick and centred at -0.5, so its upper side lies at y 0, right under the box. It
    // casts no shadow, so the only patch on it is the box's.
    GameObject* ground = MakeBox({0, -0.5f, 0}, Color::white);
    ground->transform().SetLocalScale({20, 1, 20});
    ground->GetComponent<MeshRenderer>()->SetCastShadow(false);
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
  // The box ends at x 0.5, so 0.55 is ground just outside it that the box itself does not cover.
  EXPECT_LT(groundAt({0.55f, 0, 0}), open - 60) << "in the patch beside the box";
  EXPECT_LT(groundAt({-0.55f, 0, 0}), open - 60);
}

// The patches stay on the GPU between frames and only the moved ones go up again: each frame's
// picture still has every patch where its caster stands.
TEST_F(RenderPictureTest, ShadowsFollowTheirCastersFromFrameToFrame) {
  Camera* cam = nullptr;
  std::vector<GameObject*> boxes;
  host().Build([&] {
    cam = MakeCamera({0, 9, -7}, {0, 0, 0});
    MakeSun({90, 0, 0});
    GameObject* ground = MakeBox({0, -0.5f, 0}, Color::white);
    ground->transform().SetLocalScale({40, 1, 40});
    ground->GetComponent<MeshRenderer>()->SetCastShadow(false);
    // The boxes stand at x -4, -2, 0, 2 and 4, so the ones at index 1 and 3, moved below, are
    // those at -2 and 2.
    for (int i = 0; i < 5; ++i) boxes.push_back(MakeBox({i * 2.0f - 4, 0.5f, 0}, Color::red));
    MakeBox({0, 0.5f, -60}, Color::red);  // behind the camera: its patch is never drawn
  });
  // Compares the ground close beside a place with ground a little further off in the same picture,
  // so the result does not hang on an absolute brightness.
  const auto darkBeside = [&](const PngImage& p, Vec3 at) {
    const auto ground = [&](Vec3 world) {
      const Vec3 s = cam->WorldToScreenPoint(world);
      return Brightness(p, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    return ground(at + Vec3(0.55f, 0, 0)) < ground(at + Vec3(0.95f, 0, 1.7f)) - 60;
  };
  host().Step();
  // The picture is not looked at, but drawing it puts the patches on the GPU. Without it the
  // second shot would be the first drawing and would test no update.
  Shoot("shadows_first");
  // Pairs of old and new place on the ground. The boxes themselves go 0.5 higher, so that they
  // stand on it.
  const Vec3 moves[][2] = {{{-2, 0, 0}, {-2, 0, 2.5f}}, {{2, 0, 0}, {2, 0, -2.5f}}};
  boxes[1]->transform().SetPosition(moves[0][1] + Vec3(0, 0.5f, 0));
  boxes[3]->transform().SetPosition(moves[1][1] + Vec3(0, 0.5f, 0));
  host().Step();
  const PngImage p = Shoot("shadows_moved");
  for (const auto& m : moves) {
    EXPECT_TRUE(darkBeside(p, m[1])) << "a patch where the box went, " << m[1].z;
    EXPECT_FALSE(darkBeside(p, m[0])) << "none where it was, " << m[0].x;
  }
  // The boxes that were not moved must still have their patches after the others were updated.
  for (float x : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(darkBeside(p, {x, 0, 0})) << "kept, " << x;
}

// The light of a face depends on which way it faces, not on how the box is stretched or
// mirrored: each placement's top and front match those of the plain unit box.
TEST_F(RenderPictureTest, StretchedAndMirroredBoxesKeepTheLightOfTheirFaces) {
  struct Faces {
    int top, front;
  };
  Camera* cam = nullptr;
  GameObject* box = nullptr;
  host().Build([&] {
    cam = MakeCamera({0, 2.5f, -4}, {0, 0, 0});
    MakeSun({60, 20, 0});
    box = MakeBox({0, 0, 0}, Color::white);
  });
  // Draws the one box at the given scale and reads the middle of its top and front. A negative
  // scale mirrors the box but leaves the faces at half its absolute size: scale (2, 0.5, 1.5) puts
  // the top at y 0.25 and the front at z -0.75.
  auto shoot = [&](Vec3 scale) {
    box->transform().SetLocalScale(scale);
    host().Step();
    const PngImage p = Shoot("placed_box");
    auto at = [&](Vec3 world) {
      const Vec3 s = cam->WorldToScreenPoint(world);
      return Brightness(p, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    return Faces{at({0, std::abs(scale.y) * 0.5f, 0}), at({0, 0, -std::abs(scale.z) * 0.5f})};
  };
  const Faces plain = shoot({1, 1, 1});
  ASSERT_GT(plain.top, plain.front + 60) << "the top faces the light";
  // One negative axis reverses the winding of the triangles, and uneven scales tilt normals that
  // are transformed like positions. The last case has both at once.
  for (Vec3 scale : {Vec3{-1, 1, 1}, Vec3{1, 1, -1}, Vec3{2, 0.5f, 1.5f}, Vec3{-0.6f, 1.4f, 1}}) {
    const Faces placed = shoot(scale);
    EXPECT_NEAR(placed.top, plain.top, 6)
        << "scale " << scale.x << " " << scale.y << " " << scale.z;
    EXPECT_NEAR(placed.front, plain.front, 6)
        << "scale " << scale.x << " " << scale.y << " " << scale.z;
  }
}

TEST_F(RenderPictureTest, TexturedBoxShowsItsTextureLitAndUntexturedNeighbourItsColour) {
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeCamera({0, 2.5f, -5}, {0, 0, 0});
    MakeSun({60, 0, 0});
    GameObject* textured = MakeBox({-1, 0, 0}, Color::white);
    auto m = std::make_shared<Material>();
    // The material's colour is left as it is, so the green comes from the texture.
    m->SetTexture(Texture::Solid("green", Color::green));
    m->SetEmissionColor(Color{0, 0, 0.4f, 1});
    textured->GetComponent<MeshRenderer>()->SetMaterial(m);
    MakeBox({1, 0, 0}, Color::red);
  });
  host().Step();
  const PngImage p = Shoot("textured_box");
  auto pixel = [&](Vec3 world, int c) {
    const Vec3 s = cam->WorldToScreenPoint(world);
    return p.At(static_cast<int>(s.x), static_cast<int>(s.y), c);
  };
  const Vec3 texturedTop{-1, 0.5f, 0}, plainTop{1, 0.5f, 0};
  EXPECT_GT(pixel(texturedTop, 1), 120) << "the texture's green, lit";
  EXPECT_LT(pixel(texturedTop, 0), 20);
  // The green surface reflects no blue, so that channel holds the emission alone: 0.4 * 255 = 102.
  EXPECT_NEAR(pixel(texturedTop, 2), 102, 6) << "plus the emission";
  EXPECT_GT(pixel(plainTop, 0), 120);
  EXPECT_LT(pixel(plainTop, 1), 20) << "no texture of the neighbour's";
}

// A see-through solid (water, glass) lets what lies behind it show through its own colour.
TEST_F(RenderPictureTest, SeeThroughBoxShowsTheBoxBehindItThroughItsColour) {
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeSun({30, 0, 0});
    MakeBox({0, 0, 2}, Color::red);
    GameObject* glass = MakeBox({0, 0, 0}, Color{0, 0, 1, 0.5f});
    // The flag is set on this box's own material, so the red one behind stays solid.
    glass->GetComponent<MeshRenderer>()->material()->SetTransparent(true);
  });
  host().Step();
  const PngImage p = Shoot("see_through_box");
  // The middle of the near box's front face. The camera looks straight along z, so the red box
  // lies directly behind this point.
  const Vec3 s = cam->WorldToScreenPoint({0, 0, -0.5f});
  const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
  EXPECT_GT(p.At(x, y, 0), 40) << "the red box behind shows through";
  EXPECT_GT(p.At(x, y, 2), 40) << "tinted by the see-through box";
}

// A camera over another draws over its view: where it sees nothing the lower view shows,
// unless it hides the views below, which then leave no trace.
class UpperCameraTest : public RenderPictureTest, public ::testing::WithParamInterface<bool> {};

// Both cameras draw to the same picture, the upper one later because of its greater depth. It
// looks 50 units above the box and sees nothing, so its blue background is all it could add.
TEST_P(UpperCameraTest, ShowsOrHidesTheViewBelow) {
  const bool hides = GetParam();
  host().Build([&] {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    Camera* above = MakeCamera({0, 50, -5}, {0, 50, 0});  // looks at empty sky
    above->depth = 1;
    above->clearColor = Color::blue;
    above->hidesViewsBelow = hides;
    MakeSun({50, 30, 0});
    MakeBox({0, 0, 0}, Color::red);
  });
  host().Step();
  const PngImage p = Shoot("two_cameras");
  const int cx = kWidth / 2, cy = kHeight / 2, corner = 5;
  if (hides) {
    EXPECT_LT(p.At(cx, cy, 0), 20) << "the box below is hidden";
    EXPECT_GT(p.At(cx, cy, 2), 200) << "the upper camera's sky";
  } else {
    EXPECT_GT(p.At(cx, cy, 0), 60) << "the box of the view below shows through";
    // Little blue in the corner means the upper camera did not fill the picture with its own
    // background, and the black of the lower one remains.
    EXPECT_LT(p.At(corner, corner, 2), 20) << "so does that view's own background";
  }
}
INSTANTIATE_TEST_SUITE_P(Hides, UpperCameraTest, ::testing::Bool());

}  // namespace
