// The gameplay camera (drive and reverse views, the view cycle, field of view, following the
// car) and the intro flight that starts the level.
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "ControlsRig.h"
#include "driving/PathCamera.h"
#include "driving/cam.h"
#include "driving/vehicleController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectHandle.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiScene.h"

namespace drivingtest {
namespace {

using game::cam;
using game::PathCamera;
using game::vehicleController;

// Each test gets a fresh fixture whose pointers stay null until Build has run. Build(false) leaves
// gm null for good, so code shared by both variants has to test it first.
struct FollowCamTest : ControlsTest {
  GameManager* gm = nullptr;
  vehicleController* car = nullptr;
  Camera* eye = nullptr;
  cam* view = nullptr;
  GameObject* insideView = nullptr;

  // The reset is a static call, so it acts on audio state that belongs to no fixture. It runs
  // before Build makes the scene's own sound source.
  FollowCamTest() { Audio::Reset(); }

  // A car without wheels has no physics: its speed is whatever the test writes.
  void Build(bool withLevel = true) {
    host.Build([&] {
      if (withLevel) gm = LevelController();
      GameObject* carObj = GameObject::Create("Car");
      car = carObj->AddComponent<vehicleController>();
      car->reverseSound = GameObject::Create("ReverseSound", carObj)->AddComponent<AudioSource>();
      // The clip is short, so looping keeps it from running out before a check, and with
      // playOnAwake off a playing source has to come from the camera's reverse view.
      car->reverseSound->clip =
          std::make_shared<AudioClip>(AudioClip{"beep", std::vector<float>(4410, 0.1f)});
      car->reverseSound->playOnAwake = false;
      car->reverseSound->SetLoop(true);
      GameObject* camObj = GameObject::Create("Main Camera");
      camObj->SetTag("MainCamera");
      eye = camObj->AddComponent<Camera>();
      view = camObj->AddComponent<cam>();
      view->carObj = carObj;
      insideView = GameObject::Create("Dashboard");
      // The dashboard starts hidden, so finding it active later means the camera switched it on.
      insideView->SetActive(false);
      view->_inView = insideView;
    });
    host.Step();
  }

  // followPosition.z after each of the next frames, until it stops changing.
  std::vector<float> ZUntilStill(int maxFrames = 200) {
    // The list opens with the offset before any frame, so the first difference already covers the
    // first frame's movement. An offset that never moves gives a list of one.
    std::vector<float> zs{view->followPosition.z};
    for (int i = 0; i < maxFrames; ++i) {
      host.Step();
      // Exact comparison works because a resting offset is left untouched. The repeated value is
      // not stored, so the list ends with the last frame that moved.
      if (view->followPosition.z == zs.back()) break;
      zs.push_back(view->followPosition.z);
    }
    return zs;
  }
};

// Each frame the offset moves 20 units a second toward its target and stops at the first
// frame past it.
void ExpectSteadySweep(const std::vector<float>& zs, float step, float limit) {
  // With fewer than two entries, zs.size() - 2 below would wrap round to a huge index. The
  // assertion leaves only this helper; the calling test carries on.
  ASSERT_GE(zs.size(), 2u);
  for (size_t i = 1; i < zs.size(); ++i)
    EXPECT_NEAR(zs[i] - zs[i - 1], step, 1e-4f) << "frame " << i;
  // The last two offsets have to straddle the limit, which proves that the sweep stops neither
  // early nor late. With a step of -0.4 from -5 towards -11.7, the sixteenth frame gives -11.4 and
  // the seventeenth -11.8, where it rests.
  const float last = zs.back(), before = zs[zs.size() - 2];
  if (step < 0) {
    EXPECT_LT(last, limit);
    EXPECT_GE(before, limit);
  } else {
    EXPECT_GT(last, limit);
    EXPECT_LE(before, limit);
  }
}

// The start is off centre at x = 3, so the final 0 shows that the sweep resets x, while the height
// of 2 has to survive.
TEST_F(FollowCamTest, DriveViewPullsTheCameraBehindTheCar) {
  Build();
  view->followPosition = {3, 2, -5};
  view->OnDriveCam();
  const std::vector<float> zs = ZUntilStill();
  ExpectSteadySweep(zs, -20 * host.dt(), -11.7f);
  EXPECT_EQ(view->followPosition.x, 0);  // the sweep keeps the camera on the car's centre line
  EXPECT_EQ(view->followPosition.y, 2);
}

TEST_F(FollowCamTest, ReverseViewSwingsOverTheCarToItsFrontInAboutASecond) {
  Build();
  view->OnDriveCam();
  // Only the waiting matters here: the reverse sweep has to start from rest behind the car for the
  // timing below to hold.
  ZUntilStill();
  view->OnReviewCam();
  const std::vector<float> zs = ZUntilStill();
  ExpectSteadySweep(zs, 20 * host.dt(), 11.7f);
  // The first entry is the start and not a frame, hence the - 1. From -11.7 to 11.7 is 23.4 units,
  // which takes 1.17 s at 20 units a second, plus a little for the overshoot at both ends.
  EXPECT_NEAR((zs.size() - 1) * host.dt(), 1.2f, 0.05f);
  float nearest = 100;
  // Neighbouring offsets are one step apart, so a sweep that really passes through zero must leave
  // one of them within a step of it. A jump from back to front would fail this.
  for (float z : zs) nearest = std::min(nearest, std::abs(z));
  EXPECT_LE(nearest, 20 * host.dt());  // right above the car on the way
  view->OnDriveCam();
  ExpectSteadySweep(ZUntilStill(), -20 * host.dt(), -11.7f);
}

// At -13 the offset is already past the -11.7 limit. The drive view must not bring it forward to
// the limit, so the value has to be exactly the same after a second.
TEST_F(FollowCamTest, DriveViewAlreadyBehindTheCarLeavesItThere) {
  Build();
  view->followPosition = {0, 7.52f, -13};
  view->OnDriveCam();
  host.StepSeconds(1);
  EXPECT_EQ(view->followPosition.z, -13);
}

TEST_F(FollowCamTest, ASwitchHalfwayTurnsTheSweepRound) {
  Build();
  view->OnDriveCam();
  ZUntilStill();
  view->OnReviewCam();
  // Half a second covers about 10 of the 23.4 units, so the camera is still behind the car's
  // middle and moving forward when the view changes.
  host.StepSeconds(0.5f);
  const float turned = view->followPosition.z;
  view->OnDriveCam();
  const std::vector<float> zs = ZUntilStill();
  // zs[0] equals turned, so zs[1] is the first frame after the switch. It has to be lower already:
  // the old sweep may not add one more forward step.
  EXPECT_LT(zs[1], turned);
  ExpectSteadySweep(zs, -20 * host.dt(), -11.7f);
}

TEST_F(FollowCamTest, ReverseViewPlaysTheReverseSoundAndDriveViewStopsIt) {
  Build();
  // No frame is stepped between a view call and its checks, so the sound has to switch inside the
  // call itself.
  view->OnReviewCam();
  EXPECT_TRUE(car->reverseSound->enabled());
  EXPECT_TRUE(car->reverseSound->isPlaying());
  view->OnDriveCam();
  EXPECT_FALSE(car->reverseSound->enabled());
  EXPECT_FALSE(car->reverseSound->isPlaying());
}

struct CycleStep {
  int index;
  float y;
  bool inside;
};

// The parameter goes to Build as withLevel, so the same cycle runs with and without a level
// controller.
class FollowCamCycle : public FollowCamTest, public ::testing::WithParamInterface<bool> {};

// normal -> high -> inside -> normal -> high; the inside view shows the dashboard overlays.
TEST_P(FollowCamCycle, CameraButtonCyclesNormalHighInside) {
  Build(GetParam());
  view->followPosition = {0, 2, -11.8f};
  // The start height of 2 matches no view, so the first press has to write 25.7. The inside view
  // keeps the high view's height, and the last two presses repeat the first two to show that the
  // cycle wraps.
  const std::vector<CycleStep> steps{{1, 25.7f, false},
                                     {-1, 25.7f, true},
                                     {0, 7.52f, false},
                                     {1, 25.7f, false},
                                     {-1, 25.7f, true}};
  for (size_t i = 0; i < steps.size(); ++i) {
    view->SwitchCamera();
    SCOPED_TRACE("press " + std::to_string(i + 1));
    EXPECT_EQ(view->currentCamIndex, steps[i].index);
    EXPECT_FLOAT_EQ(view->followPosition.y, steps[i].y);
    EXPECT_FLOAT_EQ(view->followPosition.z, -11.8f);  // the gear's axis is left alone
    EXPECT_EQ(insideView->activeSelf(), steps[i].inside);
    // With a level controller present, its own inside-view object has to follow the camera's
    // dashboard on every press.
    if (gm) {
      EXPECT_EQ(gm->inview->activeSelf(), steps[i].inside);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LevelController, FollowCamCycle, ::testing::Bool());

struct FovCase {
  float zVel, effect, fov;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FovCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FovCase& c, std::ostream* os) {
  *os << "zVel " << c.zVel << " effect " << c.effect;
}

class FollowCamFov : public FollowCamTest, public ::testing::WithParamInterface<FovCase> {};

// The cases fit 60 + zVel x effect, held between 60 and 169.9: a speed of 10 with effect 2 gives
// 80, -10 stays at 60, and 1000 stops at 169.9.
TEST_P(FollowCamFov, WidensWithForwardSpeedOnly) {
  Build();
  view->FieldOfViewEffect = GetParam().effect;
  car->zVel = GetParam().zVel;
  host.Step();
  EXPECT_FLOAT_EQ(eye->fieldOfView, GetParam().fov);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FollowCamFov,
                         ::testing::Values(FovCase{0, 2, 60}, FovCase{10, 2, 80},
                                           FovCase{-10, 2, 60}, FovCase{1000, 2, 169.9f},
                                           FovCase{25, 0, 60}));

struct FollowCase {
  const char* name;
  bool useCarRotation;
  float followSpeed;
  Vec3 expected;  // the camera after one frame, from the origin, the car at (10, 0, 0) facing +x
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowCamPlacement : public FollowCamTest,
                           public ::testing::WithParamInterface<FollowCase> {};

// Fast cameras jump to their place in the frame; slow ones close followSpeed x step of the gap
// in each physics step.
TEST_P(FollowCamPlacement, PlacesTheCameraInTheCarsAxesAndLooksAtIt) {
  Build();
  view->useCarRotation = GetParam().useCarRotation;
  view->followSpeed = GetParam().followSpeed;
  view->followPosition = {0, 2, -5};
  // Facing +x, the car turns the offset (0, 2, -5) into (-5, 2, 0) in the world, so the camera
  // belongs at (5, 2, 0). In world axes the offset is added as it is, giving (10, 2, -5).
  car->transform().SetPositionAndRotation({10, 0, 0}, AngleAxis(90, kUp));
  view->transform().SetPosition({0, 0, 0});
  host.Step();
  const Vec3 at = view->transform().position();
  EXPECT_NEAR(glm::distance(at, GetParam().expected), 0, 1e-3f)
      << at.x << " " << at.y << " " << at.z;
  // The direction is taken from where the camera really is, so a slow camera that has covered only
  // part of the gap must still face the car.
  const Vec3 toCar = glm::normalize(Vec3{10, 0, 0} - at);
  EXPECT_NEAR(glm::dot(view->transform().forward(), toCar), 1, 1e-4f);
}

// The slow case starts at the origin, so its gap is the whole target (5, 2, 0). Follow speed 5
// times a physics step of 0.02 s closes a tenth of it.
INSTANTIATE_TEST_SUITE_P(
    Modes, FollowCamPlacement,
    ::testing::Values(FollowCase{"CarAxesEveryFrame", true, 100, {5, 2, 0}},
                      FollowCase{"WorldAxesEveryFrame", false, 100, {10, 2, -5}},
                      FollowCase{"CarAxesEveryStep", true, 5, Vec3{5, 2, 0} * 0.1f}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

// ---- The intro flight ------------------------------------------------------------------

struct IntroCameraTest : ControlsTest {
  GameManager* gm = nullptr;
  PathCamera* intro = nullptr;
  GameObject* introObj = nullptr;
  engine::ObjectHandle introHandle;  // the flight removes its camera when it ends
  GameObject* page = nullptr;
  const std::vector<Vec3> path{{18, 14, 30}, {-16, 10, 6}, {-8, 9, -28}};

  void Build(bool withLevel = true) {
    host.Build([&] {
      if (withLevel) gm = LevelController();
      introObj = GameObject::Create("IntroCamera");
      // The handle notices when the object is destroyed; the raw pointers introObj and intro do
      // not, and may not be used once the flight is over.
      introHandle = introObj;
      introObj->AddComponent<Camera>()->depth = 1;
      intro = introObj->AddComponent<PathCamera>();
      intro->path = path;
      intro->lookAtPoint = {0, 0, 0};
      intro->duration = 4;
      // A page over the left half of the screen.
      page = uitest::MakeImage("Page", uitest::MakeCanvas("Canvas"), 0, 0, 640, 720);
    });
    host.Step();
  }

  bool Flying() const { return static_cast<bool>(introHandle); }
};

TEST_F(IntroCameraTest, FliesThroughItsPointsLookingAtTheLevelThenStartsIt) {
  Build();
  // Build has already stepped one frame, so the camera may have left the first point slightly;
  // hence the wide tolerance.
  EXPECT_NEAR(glm::distance(introObj->transform().position(), path.front()), 0, 0.5f);
  host.StepSeconds(2);
  EXPECT_NEAR(glm::distance(introObj->transform().position(), path[1]), 0, 0.5f);
  const Vec3 toCentre = glm::normalize(-introObj->transform().position());
  EXPECT_NEAR(glm::dot(introObj->transform().forward(), toCentre), 1, 1e-4f);
  EXPECT_TRUE(gm->stopTimer());  // the countdown waits for the flight
  // This brings the flight to about 3.9 of its 4 seconds, and the next 0.2 s carries it past the
  // end.
  host.StepSeconds(1.9f);
  EXPECT_TRUE(Flying());
  host.StepSeconds(0.2f);
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(gm->stopTimer());
}

TEST_F(IntroCameraTest, PathPassesThroughEveryPointInOrder) {
  for (size_t i = 0; i < path.size(); ++i) {
    // Three points give t = 0, 0.5 and 1. No scene is built, as PointOnPath is static and needs
    // only the list.
    const float t = static_cast<float>(i) / static_cast<float>(path.size() - 1);
    EXPECT_NEAR(glm::distance(PathCamera::PointOnPath(path, t), path[i]), 0, 1e-4f);
  }
  // A t beyond 1 stays at the last point, and an empty path gives the origin.
  EXPECT_NEAR(glm::distance(PathCamera::PointOnPath(path, 2), path.back()), 0, 1e-4f);
  EXPECT_EQ(PathCamera::PointOnPath({}, 0.5f), Vec3(0, 0, 0));
}

struct SkipCase {
  const char* name;
  std::function<void(Host&)> act;
  bool skips;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class IntroCameraSkip : public IntroCameraTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(IntroCameraSkip, ATapOnTheSceneOrAKeySkipsTheFlight) {
  Build();
  // One second into a flight of four, nothing but the input can end it.
  host.StepSeconds(1);
  GetParam().act(host);
  host.Step();
  // Skipping must both remove the camera and release the countdown; an input that does not skip
  // must do neither.
  EXPECT_EQ(!Flying(), GetParam().skips);
  EXPECT_EQ(!gm->stopTimer(), GetParam().skips);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IntroCameraSkip,
    ::testing::Values(SkipCase{"TapOnTheScene",
                               [](Host& h) {
                                 // x = 1000 is to the right of the page, which ends at 640, so the
                                 // tap reaches the scene.
                                 h.Click({1000, 300});
                               },
                               true},
                      SkipCase{"SpaceKey", [](Host& h) { h.TapKey(Key::Space); }, true},
                      SkipCase{"LetterKey", [](Host& h) { h.TapKey(Key::W); }, true},
                      SkipCase{"BackKeyPauses", [](Host& h) { h.TapKey(Key::Escape); }, false},
                      SkipCase{"TapOnAPage",
                               [](Host& h) {
                                 // x = 300 lies on the page, so this tap belongs to the page and
                                 // the flight goes on.
                                 h.Click({300, 300});
                               },
                               false}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

TEST_F(IntroCameraTest, EndsWithoutALevelController) {
  // There is no countdown to release here, so the flight has to finish and remove its camera with
  // gm null.
  Build(false);
  host.StepSeconds(4.2f);
  EXPECT_FALSE(Flying());
}

}  // namespace
}  // namespace drivingtest
