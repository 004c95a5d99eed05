/*
 * Tests two cameras. The follow camera keeps an offset from the car, and its drive, review and
 * view-switch calls work by changing that offset, so several checks read followPosition rather
 * than the camera's own position. The intro camera flies along a path and then starts the level
 * through the shared LevelHooks instance. Tests that set this instance point it at an object of
 * their own and must clear it before that object goes.
 */
#include <gtest/gtest.h>

#include "DrivingScene.h"
#include "driving/LevelHooks.h"
#include "driving/PathCamera.h"
#include "driving/cam.h"
#include "engine/render/Camera.h"

namespace {

using namespace drivingtest;
using game::cam;

class GameCameraTest : public DrivingTest {
 protected:
  cam* view = nullptr;
  engine::Camera* lens = nullptr;

  void BuildCamera(Vec3 follow = {0, 2, -5}, float followSpeed = 5) {
    BuildScene();
    host.Build([&] {
      GameObject* o = GameObject::Create("Main Camera");
      lens = o->AddComponent<engine::Camera>();
      lens->fieldOfView = 50;
      view = o->AddComponent<cam>();
      view->carObj = car->gameObject();
      view->followPosition = follow;
      view->followSpeed = followSpeed;
    });
    host.Step();
  }
  // followPosition.z each frame until `frames` have run.
  std::vector<float> TrackZ(int frames) {
    std::vector<float> z;
    for (int i = 0; i < frames; ++i) {
      host.Step();
      z.push_back(view->followPosition.z);
    }
    return z;
  }
};

TEST_F(GameCameraTest, TheFirstDriveViewRunsDownToJustBelowTheMark) {
  BuildCamera({0, 2, -5});
  view->OnDriveCam();
  // The way from -5 to -11.7 is 6.7 units, or 17 frames at 0.4 a frame, so 60 frames leave time
  // for any further drift to show.
  const auto z = TrackZ(60);
  EXPECT_LT(z.back(), -11.7f);
  EXPECT_GT(z.back(), -11.7f - 0.4f - 1e-3f);  // overshoots by at most one frame's step
  EXPECT_NEAR(z[0] - z[1], 20 * 0.02f, 1e-3f);  // 20 units a second
}

TEST_F(GameCameraTest, ADriveViewAlreadyPastTheMarkDoesNotMove) {
  BuildCamera({0, 2, -12});
  view->OnDriveCam();
  EXPECT_FLOAT_EQ(TrackZ(10).back(), -12);
}

TEST_F(GameCameraTest, ReversingSwingsOverTheCarToTheFrontInAboutASecond) {
  BuildCamera({0, 2, -11.7f});
  view->OnReviewCam();
  const auto z = TrackZ(80);
  const auto past = std::find_if(z.begin(), z.end(), [](float v) { return v > 11.7f; });
  ASSERT_NE(past, z.end());
  // z[0] is the value after the first frame, hence the +1. The 23.4 units from -11.7 to 11.7 take
  // 1.17 seconds at 20 a second.
  const float seconds = static_cast<float>(past - z.begin() + 1) * 0.02f;
  EXPECT_NEAR(seconds, 1.2f, 0.06f);
  EXPECT_LT(z.back(), 11.7f + 0.4f + 1e-3f);
  // Successive values are 0.4 apart, so one of them must land within 0.2 of zero.
  EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](float v) { return std::abs(v) < 0.21f; }));  // over the car
  // And back: the drive view stops the reverse sequence and returns.
  view->OnDriveCam();
  EXPECT_LT(TrackZ(80).back(), -11.7f);
}

TEST_F(GameCameraTest, TheViewCycleGoesNormalHighInsideNormal) {
  GameObject *inside = nullptr, *overlay = nullptr;
  game::LevelHooks level;
  game::LevelHooks::instance = &level;
  BuildCamera({0, 3, -11.8f});
  host.Build([&] {
    inside = GameObject::Create("Dashboard");
    overlay = GameObject::Create("Inside overlay");
  });
  view->_inView = inside;
  level.inview = overlay;
  struct Step {
    int index;
    float y;
    bool insideShown;
  };
  // The inside view keeps the high view's offset and differs in what is shown. Going back to
  // normal sets the height to 7.52, not the 3 the camera was built with.
  for (const Step& s : {Step{1, 25.7f, false}, Step{-1, 25.7f, true}, Step{0, 7.52f, false}, Step{1, 25.7f, false}}) {
    view->SwitchCamera();
    EXPECT_EQ(view->currentCamIndex, s.index);
    EXPECT_FLOAT_EQ(view->followPosition.y, s.y);
    EXPECT_FLOAT_EQ(view->followPosition.z, -11.8f);
    EXPECT_EQ(inside->activeSelf(), s.insideShown);
    EXPECT_EQ(overlay->activeSelf(), s.insideShown);
  }
  // level is a local of this test, so the shared pointer must not outlive it.
  game::LevelHooks::instance = nullptr;
}

TEST_F(GameCameraTest, FollowsBehindTheCarAndLooksAtIt) {
  BuildCamera({0, 2, -5});
  host.StepSeconds(3);
  const Vec3 expected = car->transform().position() + Vec3{0, 2, -5};
  EXPECT_LT(glm::distance(view->transform().position(), expected), 0.05f);
  EXPECT_GT(glm::dot(view->transform().forward(), glm::normalize(car->transform().position() - expected)), 0.999f);
}

TEST_F(GameCameraTest, FieldOfViewWidensWithForwardSpeedOnly) {
  BuildCamera();
  view->FieldOfViewEffect = 2;
  car->rbody->SetVelocity(Forward() * 10.0f);
  host.Step();
  EXPECT_NEAR(lens->fieldOfView, 50 + 2 * car->zVel, 1e-3f);
  // Rules out a forward speed of nearly zero, with which the check above would pass without any
  // real widening.
  EXPECT_GT(lens->fieldOfView, 60);
  view->FieldOfViewEffect = 1000;
  car->rbody->SetVelocity(Forward() * 20.0f);
  host.Step();
  // At this speed the formula would give thousands of degrees; the cap holds it at 169.9.
  EXPECT_FLOAT_EQ(lens->fieldOfView, 169.9f);
  view->FieldOfViewEffect = 2;
  car->rbody->SetVelocity(Forward() * -20.0f);
  host.Step();
  EXPECT_FLOAT_EQ(lens->fieldOfView, 50);
}

TEST_F(GameCameraTest, AFastFollowMovesEveryFrameInsteadOfEveryStep) {
  BuildCamera({0, 2, -5}, 100);
  host.SetDt(0.01f);  // frames without a physics step in between
  const Vec3 before = view->transform().position();
  car->transform().SetPosition(car->transform().position() + Vec3{3, 0, 0});
  host.Step();
  // With a follow speed of 100 the camera makes up more than 2 of the car's 3 units in this one
  // short frame.
  EXPECT_GT(glm::distance(view->transform().position(), before), 2.0f);
}

// ---- The intro flight --------------------------------------------------------------------

struct StartLog : game::LevelHooks {
  // A count rather than a flag, so that starting the level twice would show.
  int started = 0;
  void StartGame() override { ++started; }
};

class IntroFlight : public testing::Test {
 protected:
  engine::Host host{0.02f};
  StartLog level;
  game::PathCamera* intro = nullptr;
  void SetUp() override {
    game::LevelHooks::instance = &level;
    host.Build([&] {
      GameObject* o = GameObject::Create("Intro camera");
      intro = o->AddComponent<game::PathCamera>();
      intro->path = {{0, 30, -40}, {40, 20, 0}, {0, 10, 40}, {0, 3, -8}};
      intro->duration = 4;
    });
  }
  void TearDown() override { game::LevelHooks::instance = nullptr; }
  // Searches by name because intro's object may already have been destroyed.
  bool Gone() { return !host.engine().Find("Intro camera"); }
};

TEST_F(IntroFlight, FliesThroughItsPointsAndStartsTheLevelAtTheEnd) {
  host.Step();
  EXPECT_LT(glm::distance(intro->transform().position(), Vec3(0, 30, -40)), 1.0f);
  host.StepSeconds(2);
  EXPECT_EQ(level.started, 0);
  // One frame and two seconds make 2.02 of the flight's 4 seconds.
  EXPECT_LT(glm::distance(intro->transform().position(), game::PathCamera::PointOnPath(intro->path, 2.02f / 4)), 1e-3f);
  host.StepSeconds(2.1f);
  EXPECT_EQ(level.started, 1);
  EXPECT_TRUE(Gone());
}

TEST_F(IntroFlight, ATapOrAKeySkipsIt) {
  host.StepSeconds(1);
  host.TapKey(engine::Key::Space);
  host.Step();
  EXPECT_EQ(level.started, 1);
  EXPECT_TRUE(Gone());
}

TEST_F(IntroFlight, ATapSkipsItToo) {
  host.StepSeconds(1);
  engine::Input::PressMouseButton(0, {100, 100});
  host.Step();
  engine::Input::ReleaseMouseButton(0, {100, 100});
  // A further frame with the button released must not start the level again.
  host.Step();
  EXPECT_EQ(level.started, 1);
}

// The parameter is shared out by point count, not by distance: the last leg is about 11.2 long
// against 10 for the others, yet also takes a third.
TEST(IntroPath, PassesThroughEveryPoint) {
  const std::vector<Vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 5, 10}};
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_LT(glm::distance(game::PathCamera::PointOnPath(points, static_cast<float>(i) / 3), points[i]), 1e-4f);
}

}  // namespace
