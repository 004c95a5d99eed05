// Driving a level as a player does, with the keys, a controller and the on-screen controls:
// the wheel, the brake, a floor switch, the cameras and what the level tells the player on
// the way (the arrow, the bay, the park hint, the reverse guide lines).
#include <cmath>

#include "DrivingRig.h"
#include "content/ingame/DashboardNeedles.h"
#include "content/ingame/RouteArrow.h"
#include "content/level/LevelLoader.h"
#include "driving/ButtonController.h"
#include "driving/ReverseGuide.h"
#include "driving/SteeringWheel.h"
#include "driving/cam.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/PedalLook.h"

namespace leveltest {
namespace {

using game::SteeringWheel;

struct DrivingFeelTest : DrivingTest {
  ~DrivingFeelTest() override { Input::SetControllerAxis("Horizontal", 0); }

  SteeringWheel* Wheel() const { return SteeringWheel::instance; }
  // Gets the car rolling at about `speed` m/s along its nose (backward in reverse).
  void RollAt(float speed) {
    host.SetAxis("Vertical", 1);
    host.StepUntil([&] { return std::abs(car->zVel) >= speed; }, 500);
    host.SetAxis("Vertical", 0);
  }
  engine::Transform& Eye() const { return FindObjectOfType<game::cam>()->transform(); }
  engine::Transform& Body() const { return car->physicsBody->transform(); }
};

// Level 1 heads along world z: the brake must judge the travel by the nose, not by world x,
// and it must also stop a car rolling backward in reverse.
TEST_F(DrivingFeelTest, TheBrakeSlowsTheCarEveryStepForwardAndInReverse) {
  Start();
  for (bool reverse : {false, true}) {
    if (reverse) Shift(&game::GearManager::OnReverse);
    RollAt(5);
    host.SetAxis("Vertical", -1);
    host.Step();  // zVel is measured before the step's forces: this one still shows the push
    float before = std::abs(car->zVel);
    int steps = 0;
    while (before > 1 && steps < 100) {
      host.Step();
      const float now = std::abs(car->zVel);
      EXPECT_LT(now, before - 0.2f) << (reverse ? "reverse" : "drive") << " step " << steps;
      before = now;
      ++steps;
    }
    host.StepSeconds(0.5f);
    EXPECT_LT(std::abs(car->zVel), 0.05f) << (reverse ? "reverse" : "drive");
    host.SetAxis("Vertical", 0);
  }
}

TEST_F(DrivingFeelTest, TheBrakeDoesNotMoveAStandingCar) {
  Start();
  host.StepSeconds(0.5f);
  const Vec3 still = CarAt();
  host.SetAxis("Vertical", -1);
  host.StepSeconds(2);
  EXPECT_LT(glm::distance(CarAt(), still), 0.01f);
}

// The keys and a controller's stick turn the wheel on screen (its picture shows the angle)
// all the way to the lock, and the car steers as far as with the wheel itself.
TEST_F(DrivingFeelTest, KeysAndTheStickTurnTheWheelToFullLock) {
  Start();
  const struct {
    const char* how;
    float lock;
  } cases[] = {{"right key", 200}, {"left stick", -200}};
  for (const auto& c : cases) {
    if (c.lock > 0)
      host.PressKey(Key::Right);
    else
      Input::SetControllerAxis("Horizontal", -1);
    host.StepSeconds(1);
    ASSERT_NE(Wheel(), nullptr);
    EXPECT_FLOAT_EQ(Wheel()->wheelAngle, c.lock) << c.how;
    EXPECT_NEAR(Wheel()->rectT->transform().localEulerAngles().z, std::fmod(360 - c.lock, 360),
                0.1f)
        << c.how;
    EXPECT_NEAR(car->inputX, c.lock / 200, 0.02f) << c.how;
    host.ReleaseKey(Key::Right);
    Input::SetControllerAxis("Horizontal", 0);
    host.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Wheel()->wheelAngle, 0) << c.how;
  }
}

// One mouse drives: the left button turns the wheel and lets go, the right button holds the
// accelerator (shown pushed down) while the wheel keeps its turn, so the car drives a curve.
TEST_F(DrivingFeelTest, OneMouseTurnsTheWheelAndDrivesWithTheRightButton) {
  Start();
  SteeringWheel* wheel = Wheel();
  ASSERT_NE(wheel, nullptr);
  auto* accel = gm->accelRight->GetComponent<game::PedalLook>();
  ASSERT_NE(accel, nullptr);
  const Vec2 centre = SteeringWheel::ToBottomLeft(wheel->centerPoint);
  host.PointerDown(centre + Vec2{0, -100});   // the top of the wheel
  host.PointerUp(centre + Vec2{34.2f, -94});  // 20 degrees right: between the cones
  ASSERT_NEAR(wheel->GetAngle(), 20, 1);
  const float heading = Body().eulerAngles().y;
  host.Step();
  Input::PressMouseButton(1, centre + Vec2{100, 0});
  host.Step();
  EXPECT_TRUE(accel->pressed());
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
  host.StepSeconds(2);
  ASSERT_EQ(gm->outcome(), "playing");
  EXPECT_GT(car->zVel, 3);
  EXPECT_NEAR(wheel->GetAngle(), 20, 1) << "kept while the pedal is held";
  const float turned = DeltaAngle(heading, Body().eulerAngles().y);
  EXPECT_GT(turned, 5) << "a curve to the right";
  Input::ReleaseMouseButton(1, centre);
  host.Step();
  EXPECT_FALSE(accel->pressed());
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  host.PressKey(Key::Down);  // the brake is a pedal too: the turn stays while it stops the car
  host.StepSeconds(1.5f);
  EXPECT_NEAR(wheel->GetAngle(), 20, 1);
  host.ReleaseKey(Key::Down);
  host.StepSeconds(0.7f);
  EXPECT_EQ(gm->outcome(), "playing");
  EXPECT_EQ(wheel->GetAngle(), 0);
}

// A pedal looks pushed down while it is held, by a finger on it or by its key.
TEST_F(DrivingFeelTest, PedalsLookPushedDownWhileHeld) {
  Start();
  auto* accel = gm->accelRight->GetComponent<game::PedalLook>();
  auto* brake = gm->breakRight->GetComponent<game::PedalLook>();
  auto* picture = gm->breakRight->GetComponent<engine::Image>();
  const auto rest = picture->sprite();
  host.PressKey(Key::Down);
  host.Step();
  EXPECT_TRUE(brake->pressed());
  EXPECT_FALSE(accel->pressed());
  EXPECT_NE(picture->sprite(), rest);
  host.ReleaseKey(Key::Down);
  host.Step();
  EXPECT_FALSE(brake->pressed());
  EXPECT_EQ(picture->sprite(), rest);
  const Vec2 on = host.ScreenCentreOf(gm->accelRight);
  host.PointerDown(on, 1);
  host.Step();
  EXPECT_TRUE(accel->pressed());
  host.PointerUp(on, 1);
  host.Step();
  EXPECT_FALSE(accel->pressed());
}

// Turned, the wheel stays where it was drawn: it turns about its own centre.
TEST_F(DrivingFeelTest, TheWheelTurnsAboutItsOwnCentre) {
  Start();
  engine::RectTransform* picture = Wheel()->rectT;
  ASSERT_NE(picture, nullptr);
  const engine::Rect before = picture->WorldRect();
  host.PressKey(Key::Left);
  host.StepSeconds(0.5f);
  host.ReleaseKey(Key::Left);
  EXPECT_EQ(picture->pivot(), (Vec2{0.5f, 0.5f}));
  const engine::Rect after = picture->WorldRect();
  EXPECT_NEAR(after.center().x, before.center().x, 0.01f);
  EXPECT_NEAR(after.center().y, before.center().y, 0.01f);
  EXPECT_NEAR(Wheel()->centerPoint.x, after.center().x, 1e-3f);
  EXPECT_NEAR(Wheel()->centerPoint.y, after.center().y, 1e-3f);
}

struct Gate : engine::Component {
  std::vector<std::string> heard;
  void AnimateIn() { heard.push_back("in"); }
  void AnimateOut() { heard.push_back("out"); }
  ENGINE_NAMED_METHODS(Gate, ENGINE_NAMED(Gate, AnimateIn), ENGINE_NAMED(Gate, AnimateOut))
};

// The car's body and four wheels cross a switch as one car: it opens once and closes once,
// with the game's own switch sounds.
TEST_F(DrivingFeelTest, AFloorSwitchReactsOncePerCar) {
  Start();
  Gate* gate = nullptr;
  game::ButtonController* pad = nullptr;
  host.Build([&] {
    GameObject* o = GameObject::Create("Pad");
    o->transform().SetPosition({CarAt().x, 0, CarAt().z + 6});
    auto* zone = o->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({4, 2, 1});
    pad = o->AddComponent<game::ButtonController>();
    gate = GameObject::Create("Gate")->AddComponent<Gate>();
    pad->messageTo = gate->gameObject();
  });
  DriveFor(14);
  EXPECT_EQ(gate->heard, (std::vector<std::string>{"in", "out"}));
  for (const char* sound : {"ButtonIn", "ButtonOut"}) {
    GameObject* made = Resources::Instantiate(sound);
    ASSERT_NE(made, nullptr) << sound;
    auto* source = made->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr) << sound;
    EXPECT_NE(source->clip, nullptr) << sound;
  }
}

// The first intro point of level 1 looks at the bay; the flight looks there, not at the car.
TEST_F(DrivingFeelTest, TheIntroFlightLooksWhereTheLevelSays) {
  const auto level = game::LoadLevel(1, 1);
  ASSERT_TRUE(level);
  const game::CameraPoint first = level.value().intro.points.front();
  ASSERT_TRUE(host.LoadScene("InGame"));
  host.Step();
  auto* flight = FindObjectOfType<game::PathCamera>();
  ASSERT_NE(flight, nullptr);
  const engine::Transform& eye = flight->transform();
  const Vec3 toBay = glm::normalize(first.lookAt - eye.position());
  EXPECT_GT(glm::dot(eye.forward(), toBay), 0.995f);
}

// Next to the lot's far fence, the reverse view would swing the camera over the fence into
// the field: it stays on the lot, in front of the fence.
TEST_F(DrivingFeelTest, TheCameraStaysInsideTheLevelNearAFence) {
  Start();
  const Vec3 nearFence{-20, CarAt().y, 26};  // level 1: the fence runs along z = 29.7
  for (engine::Transform* t : {&car->transform(), &Body(), &car->suspensionBody->transform()})
    t->SetPosition(nearFence);
  host.StepSeconds(0.5f);
  Shift(&game::GearManager::OnReverse);
  host.StepSeconds(2.5f);
  const Vec3 eye = Eye().position();
  EXPECT_LT(eye.z, 29.7f);
  EXPECT_GT(eye.z, CarAt().z);  // still in front of the car, looking back at it
  EXPECT_LT(std::abs(eye.x), 24.5f);
}

// Shifting into R under a low roof (a car port, a barrier's arm): the swinging view is pulled
// in below the roof, and where that would be inside the car it stays over the car instead.
TEST_F(DrivingFeelTest, TheCameraNeverEntersTheCarUnderALowRoof) {
  Start();
  engine::Bounds shell;
  bool any = false;
  const engine::Transform& carT = car->transform();
  for (const auto* r : car->vehicleBody->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Bounds& b = r->mesh()->bounds;
    for (int c = 0; c < 8; ++c) {
      const Vec3 p = carT.InverseTransformPoint(r->transform().TransformPoint(
          {c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y,
           c & 4 ? b.max().z : b.min().z}));
      if (!any) shell.SetMinMax(p, p);
      shell.Encapsulate(p);
      any = true;
    }
  }
  ASSERT_TRUE(any);
  host.Build([&] {  // a roof a hand's breadth over the car's
    GameObject* roof = GameObject::Create("Roof");
    roof->transform().SetPosition(carT.TransformPoint({0, shell.max().y + 0.35f, 0}));
    roof->transform().SetRotation(carT.rotation());
    roof->AddComponent<BoxCollider>()->SetSize({10, 0.2f, 30});
  });
  gears->OnReverse();
  for (int i = 0; i < 150; ++i) {  // the swing and a second after
    host.Step();
    const Vec3 eye = carT.InverseTransformPoint(Eye().position());
    ASSERT_FALSE(shell.Contains(eye))
        << "frame " << i << ": " << eye.x << " " << eye.y << " " << eye.z;
  }
}

// The camera button's third view is the driver's: in the seat, looking along the nose.
TEST_F(DrivingFeelTest, TheInsideViewIsFromTheDriversSeat) {
  Start();
  GameObject* button = host.engine().Find("InGameHud/CameraButton");
  ASSERT_TRUE(host.ClickUI(button));
  ASSERT_TRUE(host.ClickUI(button));
  DriveFor(3);
  const Vec3 local = Body().InverseTransformPoint(Eye().position());
  EXPECT_LT(std::abs(local.x), 0.8f);
  EXPECT_GT(local.y, 0.3f);
  EXPECT_LT(local.y, 1.5f);
  EXPECT_LT(std::abs(local.z), 1.5f);
  EXPECT_GT(glm::dot(Eye().forward(), Body().forward()), 0.95f);
  EXPECT_TRUE(gm->inview->activeSelf());
  // A dashboard with its gauges and the windscreen's frame, under the controls.
  for (const char* part :
       {"Dashboard", "Dashboard/Speedometer", "Roof", "PillarLeft", "PillarRight"})
    EXPECT_TRUE(
        host.engine().Find(std::string("InGameHud/InsideView/") + part)->activeInHierarchy())
        << part;
  EXPECT_EQ(gm->inview->transform().GetSiblingIndex(), 0);
}

// The dashboard's needles follow the car: up with the speed and the accelerator, back to rest
// once it stands with the pedal let go, in reverse as well.
TEST_F(DrivingFeelTest, TheDashboardNeedlesFollowTheSpeedAndTheAccelerator) {
  Start();
  GameObject* button = host.engine().Find("InGameHud/CameraButton");
  ASSERT_TRUE(host.ClickUI(button));
  ASSERT_TRUE(host.ClickUI(button));
  host.Step();
  auto* needles =
      host.engine().Find("InGameHud/InsideView/Dashboard")->GetComponent<game::DashboardNeedles>();
  ASSERT_NE(needles, nullptr);
  auto turn = [&](const char* gauge) {
    return host.engine()
        .Find(std::string("InGameHud/InsideView/Dashboard/") + gauge + "/Needle")
        ->transform()
        .localEulerAngles()
        .z;
  };
  auto at = [](float degrees) { return std::fmod(degrees + 360.0f, 360.0f); };
  const float rest = at(game::DashboardNeedles::Degrees(0));
  EXPECT_NEAR(at(turn("Speedometer")), rest, 1);
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reverse" : "drive");
    if (reverse) Shift(&game::GearManager::OnReverse);
    float lastSpeed = needles->speedShown();
    host.SetAxis("Vertical", 1);
    for (int second = 0; second < 2; ++second) {
      host.StepSeconds(0.5f);
      EXPECT_GT(needles->speedShown(), lastSpeed) << "the needle rises as the car gathers speed";
      lastSpeed = needles->speedShown();
    }
    const float speedShare = std::abs(car->zVel) * 3.6f / game::DashboardNeedles::kFullSpeed;
    EXPECT_NEAR(needles->speedShown(), speedShare, 0.1f);
    EXPECT_GT(needles->revsShown(), game::DashboardNeedles::kIdleRevs + 0.2f);
    EXPECT_NEAR(at(turn("Speedometer")), at(game::DashboardNeedles::Degrees(needles->speedShown())),
                1);
    EXPECT_NEAR(at(turn("Revs")), at(game::DashboardNeedles::Degrees(needles->revsShown())), 1);
    // Off the pedal the revs drop at once, before the car has slowed much.
    host.SetAxis("Vertical", 0);
    host.StepSeconds(0.3f);
    EXPECT_LT(needles->revsShown(), game::DashboardNeedles::kIdleRevs + 0.55f * lastSpeed + 0.05f);
    host.SetAxis("Vertical", -1);
    host.StepUntil([&] { return std::abs(car->zVel) < 0.05f; }, 600);
    host.SetAxis("Vertical", 0);
    host.StepSeconds(1);
    EXPECT_NEAR(needles->speedShown(), 0, 0.02f);
    EXPECT_NEAR(needles->revsShown(), game::DashboardNeedles::kIdleRevs, 0.02f);
    EXPECT_NEAR(at(turn("Speedometer")), rest, 2);
  }
}

// The arrow points the way from the start, stops once the car is fully in the bay, and the
// bay's lines turn from yellow to green.
TEST_F(DrivingFeelTest, TheArrowShowsFromTheStartAndTheBayTurnsGreenOnceInside) {
  Start();
  ASSERT_NE(gm->directionImage, nullptr);
  EXPECT_TRUE(gm->directionImage->isActiveAndEnabled());
  EXPECT_EQ(gm->directionImage->texture(), gm->dImage[static_cast<size_t>(gm->startDirection)]);
  ASSERT_NE(gm->bayLines, nullptr);
  EXPECT_EQ(gm->bayLines->material()->color(), gm->bayColour);
  DriveIntoBay();
  ASSERT_TRUE(gm->isStay);
  EXPECT_FALSE(gm->directionImage->isActiveAndEnabled());
  EXPECT_EQ(gm->bayLines->material()->color(), gm->bayInsideColour);
}

// Level 3's way runs straight on and then bends right to the bay: the arrow points up the
// screen at the start, to the right at the bend, and, in the reverse view (which looks
// back), down the screen, where the way is.
TEST_F(DrivingFeelTest, TheArrowPointsAlongTheRouteAsTheCameraSeesIt) {
  GameData::SetLevel(3);
  Start();
  auto* arrow = gm->directionImage->GetComponent<game::RouteArrow>();
  ASSERT_NE(arrow, nullptr);
  host.StepSeconds(0.5f);
  EXPECT_LT(std::abs(arrow->shownTurn()), 20);
  const Vec3 bend{-1.5f, CarAt().y, 0.5f};
  for (engine::Transform* t : {&car->transform(), &Body(), &car->suspensionBody->transform()})
    t->SetPosition(bend);
  host.StepSeconds(1.5f);
  EXPECT_GT(arrow->shownTurn(), 35) << "the bay lies to the right";
  EXPECT_LT(arrow->shownTurn(), 100);
  EXPECT_NEAR(gm->directionImage->transform().localEulerAngles().z,
              std::fmod(360 - arrow->shownTurn(), 360), 0.5f);
  Shift(&game::GearManager::OnReverse);
  host.StepSeconds(1.5f);
  EXPECT_GT(std::abs(arrow->shownTurn()), 110) << "seen from the front, the way is behind";
}

// P outside the bay does not park: the player is told why, for a moment.
TEST_F(DrivingFeelTest, ParkOutsideTheBaySaysWhy) {
  Start();
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
  host.StepSeconds(0.5f);
  ASSERT_NE(gm->parkHintObj, nullptr);
  EXPECT_TRUE(gm->parkHintObj->activeInHierarchy());
  EXPECT_EQ(gm->parkHintText->text(), "Park fully inside the bay first");
  EXPECT_FALSE(gm->parkingImage->gameObject()->activeSelf());
  host.StepSeconds(3);
  EXPECT_FALSE(gm->parkHintObj->activeInHierarchy());
}

// In R the ground shows where the rear wheels go at the wheel's angle; the pause page's
// setting, on by default, switches them off for good.
TEST_F(DrivingFeelTest, ReverseGuideLinesFollowTheWheelAndTheSetting) {
  Start();
  auto* guide = FindObjectOfType<game::ReverseGuide>();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(GameData::GuideLinesOn());
  EXPECT_FALSE(guide->visible());  // in D
  Shift(&game::GearManager::OnReverse);
  EXPECT_TRUE(guide->visible());
  const auto* lines = guide->GetComponent<engine::MeshRenderer>();
  auto farEnd = [&] { return Body().InverseTransformPoint(lines->mesh()->bounds.center); };
  EXPECT_LT(farEnd().z, -1);
  EXPECT_NEAR(farEnd().x, 0, 0.05f);
  for (Key key : {Key::Right, Key::Left}) {
    host.PressKey(key);
    host.StepSeconds(1.2f);
    EXPECT_EQ(farEnd().x > 0.3f, key == Key::Right);  // the tail swings the way the wheel turns
    EXPECT_EQ(farEnd().x < -0.3f, key == Key::Left);
    host.ReleaseKey(key);
  }
  host.TapKey(Key::Escape);
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGamePages/PausePanel/Box/GuideLines")));
  EXPECT_EQ(gm->guideLinesText->text(), "Lines: Off");
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGamePages/PausePanel/Box/Resume")));
  host.Step();
  EXPECT_FALSE(guide->visible());
  EXPECT_FALSE(GameData::GuideLinesOn());
}

}  // namespace
}  // namespace leveltest
