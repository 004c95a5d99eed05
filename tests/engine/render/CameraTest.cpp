/*
 * Checks that the camera maps screen points to world rays and back, that its matrices give the
 * expected clip coordinates, and that Camera::main() picks the right camera. The fixture resets
 * the static Screen state around each test and holds the Host in which MakeCamera puts an object
 * with a camera at a given pose. The expected values rest on a 1280 x 720 screen after that reset,
 * with {640, 360} as its centre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Compares by distance, so one tolerance bounds the error of the three axes together.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0, 1e-4f)
      << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }
  Camera* MakeCamera(Vec3 position, Vec3 euler) {
    GameObject* o = GameObject::Create("Camera");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o->AddComponent<Camera>();
  }
  // gtest makes a new fixture for each test, so each gets its own Host; the main-camera test
  // counts on finding no camera at its start.
  Host host;
};

TEST_F(CameraTest, CentreRayLooksAlongTheCameraForward) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  };
  // A yaw of 90 degrees turns the view from +z to +x, and a pitch of +90 turns it straight down.
  for (const Case& c : std::vector<Case>{
           {{0, 0, 0}, {0, 0, 1}}, {{0, 90, 0}, {1, 0, 0}}, {{90, 0, 0}, {0, -1, 0}}}) {
    Camera* cam = MakeCamera({1, 2, 3}, c.euler);
    const Ray r = cam->ScreenPointToRay({640, 360});
    ExpectNear(r.direction, c.forward, "direction");
    // The ray starts on the near plane, not at the eye. For the centre ray that is nearClipPlane
    // units along the forward direction.
    ExpectNear(r.origin, Vec3{1, 2, 3} + c.forward * cam->nearClipPlane,
               "origin on the near plane");
  }
}

TEST_F(CameraTest, ScreenEdgesMeetTheFieldOfView) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  const Ray top = cam->ScreenPointToRay({640, 0});  // top edge: half the vertical field above
  EXPECT_NEAR(Angle(top.direction, kForward), 30, 1e-3f);
  EXPECT_GT(top.direction.y, 0);
  const Ray right = cam->ScreenPointToRay({1280, 360});
  EXPECT_GT(right.direction.x, 0);
  // The field of view is vertical, so the sideways slope is scaled by the aspect ratio: tan(30°) *
  // 1280 / 720 is about 1.026, or some 45.7 degrees to the side.
  EXPECT_NEAR(right.direction.x / right.direction.z, std::tan(30 * kDeg2Rad) * 1280.0f / 720.0f,
              1e-4f);
}

TEST_F(CameraTest, WorldToScreenPointUndoesTheRay) {
  Camera* cam = MakeCamera({5, 1, -2}, {10, 30, 0});
  for (Vec2 screen : {Vec2{100, 50}, Vec2{640, 360}, Vec2{1200, 700}}) {
    const Ray r = cam->ScreenPointToRay(screen);
    // Each point along a ray falls on the same pixel, so the distance of 20 is free to choose as
    // long as it lies in front of the camera.
    const Vec3 back = cam->WorldToScreenPoint(r.GetPoint(20));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_GT(back.z, 0);
  }
}

TEST_F(CameraTest, ProjectionKeepsPointsInFrontInsideTheDepthRange) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  // Matrices apply from the right: the view matrix takes the world point to camera space before
  // the projection.
  const Vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * Vec4{0, 0, 10, 1};
  EXPECT_GT(clip.w, 0);
  EXPECT_GT(clip.z / clip.w, -1);
  EXPECT_LT(clip.z / clip.w, 1);
  const Vec4 side = cam->ProjectionMatrix() * cam->ViewMatrix() * Vec4{1, 0, 10, 1};
  EXPECT_GT(side.x / side.w, 0);  // +x stays on the right
}

TEST_F(CameraTest, MainIsTheTaggedCameraOfHighestDepthElseAnyLiveCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::main(), plain);
  Camera* low = MakeCamera({0, 0, 0}, {0, 0, 0});
  low->gameObject()->SetTag("MainCamera");
  Camera* high = MakeCamera({0, 0, 0}, {0, 0, 0});
  high->gameObject()->SetTag("MainCamera");
  high->depth = 2;
  EXPECT_EQ(Camera::main(), high);
  high->SetEnabled(false);
  EXPECT_EQ(Camera::main(), low);
  // An inactive object rules its camera out just as disabling the camera does, which leaves the
  // untagged one.
  low->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
}

// Of two cameras alike, the one on the older object wins, whichever got its camera first;
// a camera added, destroyed or re-enabled later is seen at once.
TEST_F(CameraTest, MainFollowsTheObjectOrderAndEveryChangeOfTheCameras) {
  GameObject* older = GameObject::Create("older");
  GameObject* newer = GameObject::Create("newer");
  Camera* second = newer->AddComponent<Camera>();
  Camera* first = older->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  Destroy(older);
  host.Step();
  EXPECT_EQ(Camera::main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* late = GameObject::Create("late")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), late);
  // It sits on an older object than the late camera, so it takes over again as soon as it is
  // enabled.
  second->SetEnabled(true);
  EXPECT_EQ(Camera::main(), second);
  // The tag outranks the order of the objects.
  late->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), late);
}

}  // namespace
