/*
 * Runs the car through whole stretches of simulated driving and checks motion, recovery, boost,
 * lights and sounds. A test builds the scene, optionally at a starting heading in degrees, sets
 * the gear or the axes, lets time pass, then reads the car's fields and its measured position,
 * speed and heading. Drive takes accelerator, steering and seconds, in that order. The gear is set
 * after BuildScene and before the first drive. Limits are mostly ranges, since the results come
 * out of a physics simulation.
 */
#include <cmath>

#include "DrivingScene.h"
#include "engine/render/TrailRenderer.h"

namespace {

using namespace drivingtest;
using game::GearManager;

// The wheel counts are read before any further stepping, so BuildScene has to hand over a car that
// already stands on its wheels.
TEST_F(DrivingTest, SettlesOnAllFourWheelsWithoutDrifting) {
  BuildScene();
  EXPECT_EQ(WheelsDown(), 4);
  EXPECT_EQ(car->tiresOnGround, 4);
  const Vec3 before = Position();
  host.StepSeconds(3);
  EXPECT_LT(glm::distance(Position(), before), 0.01f);
  EXPECT_NEAR(Heading(), 0, 0.1f);
  EXPECT_GT(car->physicsBody->transform().up().y, 0.999f);
  // The visible car sits where the physical one is.
  EXPECT_LT(glm::distance(car->transform().position(), Position()), 0.01f);
}

// Travel is signed: a reversing gear has a negative range, with the larger distance as its
// minimum, as in -8 to -3.
struct GearCase {
  int gear;
  float minTravel, maxTravel;  // along the nose, after a second of full accelerator
};

class AcceleratorByGear : public DrivingTest, public testing::WithParamInterface<GearCase> {};

TEST_P(AcceleratorByGear, PushesTheWayTheGearSays) {
  BuildScene(30);
  GearManager::gearisIn = GetParam().gear;
  const Vec3 start = Position();
  Drive(1, 0, 1);
  // Projecting the displacement on the nose direction gives the sign and drops sideways movement.
  // A car that ends 5 units behind its start yields -5, which passes for gear -1 only.
  const float travel = glm::dot(Position() - start, Forward());
  EXPECT_GE(travel, GetParam().minTravel);
  EXPECT_LE(travel, GetParam().maxTravel);
}

INSTANTIATE_TEST_SUITE_P(Gears, AcceleratorByGear,
                         testing::Values(GearCase{1, 3, 8}, GearCase{-1, -8, -3},
                                         GearCase{0, -0.02f, 0.02f}));

TEST_F(DrivingTest, TheBrakeStopsTheCarAndDoesNotPushItBack) {
  BuildScene(45);  // the brake judges the direction of travel by world x
  Drive(1, 0, 1);
  // Without real forward speed here, the low speed checked after braking would prove nothing.
  ASSERT_GT(car->zVel, 6);
  Drive(-1, 0, 0.4f);
  EXPECT_LT(Speed(), 0.3f);
  const Vec3 stopped = Position();
  Drive(-1, 0, 1);
  EXPECT_LT(Speed(), 0.01f);
  // At most the last step's push carries it a hand's breadth back; then it stays.
  EXPECT_LT(glm::distance(Position(), stopped), 0.1f);
  // Measured afresh after the first second at rest, so the small push back allowed above is not
  // counted against the much tighter 0.005 limit.
  const Vec3 still = Position();
  Drive(-1, 0, 1);
  EXPECT_LT(glm::distance(Position(), still), 0.005f);
}

// Uses the same run-up and the same 0.4 seconds as the brake test, where speed must fall below
// 0.3; here it must still exceed 2.
TEST_F(DrivingTest, CoastingStopsLaterThanBraking) {
  BuildScene(45);
  Drive(1, 0, 1);
  Drive(0, 0, 0.4f);
  EXPECT_GT(Speed(), 2);
}

TEST_F(DrivingTest, AStandingCarDoesNotYawHoweverTheWheelIsTurned) {
  BuildScene();
  Drive(0, 1, 2);
  // Shows that the steering input did reach the car, so the unchanged heading is not just a lost
  // input.
  EXPECT_NEAR(car->inputX, 1, 0.01f);
  EXPECT_NEAR(Heading(), 0, 0.01f);
  Drive(0, -1, 2);
  EXPECT_NEAR(Heading(), 0, 0.01f);
}

TEST_F(DrivingTest, SteeringRightGoingForwardTurnsTheNoseRight) {
  BuildScene();
  Drive(1, 1, 1);
  EXPECT_GT(car->zVel, 2);
  EXPECT_GT(Heading(), 10);
}

// A positive heading is a turn to the right, so the same right steer that gives more than 10 going
// forward must give less than -10 here.
TEST_F(DrivingTest, SteeringReversesWhenRollingBackward) {
  BuildScene();
  GearManager::gearisIn = -1;
  Drive(1, 1, 1);
  EXPECT_LT(car->zVel, -2);
  EXPECT_LT(Heading(), -10);
}

TEST_F(DrivingTest, AnOverturnedCarRollsBackOntoItsWheels) {
  BuildScene();
  const Vec3 at = Position();
  // Turned 170 degrees about z, the car lies nearly on its roof but 10 degrees short of fully
  // inverted.
  car->physicsBody->transform().SetPositionAndRotation(at + Vec3{0, 1.2f, 0},
                                                       engine::AngleAxis(170, {0, 0, 1}));
  host.StepSeconds(1);
  EXPECT_TRUE(car->roofOnGround);
  EXPECT_EQ(car->tiresOnGround, 0);
  // The point is in the car's own frame: with the roof down, 5 below the car is 5 above it in the
  // world. That makes it top-heavy, so gravity tips it back onto its wheels.
  EXPECT_NEAR(car->rbody->centerOfMass().y, -5, 1e-4f);
  host.StepSeconds(4);
  EXPECT_GT(car->physicsBody->transform().up().y, 0.95f);
  EXPECT_EQ(WheelsDown(), 4);
  EXPECT_NEAR(car->rbody->centerOfMass().y, car->defaultCOG.y, 1e-4f);  // restored on its wheels
}

TEST_F(DrivingTest, AStuckCarIsSetUprightAfterTenSecondsAndEveryFourAfterThat) {
  BuildScene(90);
  // Hold the car up on a plinth under its middle, its wheels hanging: stuck and still.
  const float lift = 0.3f,
              underside = car->colBody->transform().position().y -
                          car->physicsBody->transform().position().y +
                          car->colBody->GetComponent<engine::BoxCollider>()->center().y -
                          car->colBody->GetComponent<engine::BoxCollider>()->size().y / 2;
  // The underside is the box's bottom relative to the body's position. With the body at 0.5 and an
  // underside of -0.2, the top comes to 0.6; the body is then raised by 0.31, so its bottom hangs
  // at 0.61, just clear of the plinth.
  const float top = Position().y + lift + underside;
  host.Build([&] {
    GameObject* plinth = GameObject::Create("Plinth");
    plinth->transform().SetPosition({Position().x, top / 2, Position().z});
    plinth->AddComponent<engine::BoxCollider>()->SetSize({0.6f, top, 0.6f});
  });
  car->physicsBody->transform().SetPosition(Position() + Vec3{0, lift + 0.01f, 0});
  host.Step();
  const float start = car->unstableTime;
  host.StepUntil([&] { return car->unstableTime >= 9.9f; }, 1000);
  EXPECT_NEAR(Heading(), 90, 1);
  host.StepUntil([&] { return car->unstableTime < 9; }, 20);
  EXPECT_NEAR(Heading(), 0, 1);  // snapped upright, facing world forward
  // The timer falls back to 6 rather than 0, which leaves four seconds until it reaches ten again.
  EXPECT_NEAR(car->unstableTime, 6, 0.05f);
  EXPECT_LT(start, 0.1f);
}

// The strength starts at 1000 / 220, about 4.55. After 0.6 seconds it has faded for 0.1 seconds
// and lost about 1, and at 10 a second the rest is gone before the last check at 1.05 seconds.
TEST_F(DrivingTest, SpeedBoostRunsFullThenFadesThenEnds) {
  BuildScene();
  car->hitSpeedBoost(nullptr, nullptr);
  EXPECT_TRUE(car->speedboostON);
  EXPECT_NEAR(car->speedboostStrength, 1000 / 220.0f, 1e-4f);
  host.SetAxis("Vertical", -1);  // the boost overrides the brake
  host.StepSeconds(0.4f);
  // The extra 1 is a full accelerator added to the boost, about 5.55 in all, although the axis is
  // held at -1.
  EXPECT_NEAR(car->inputY, 1000 / 220.0f + 1, 1e-3f);
  EXPECT_GT(car->zVel, 5);
  host.StepSeconds(0.2f);  // past the half second of full boost: fading at 10 a second
  EXPECT_LT(car->speedboostStrength, 1000 / 220.0f - 0.5f);
  EXPECT_TRUE(car->speedboostON);
  host.StepSeconds(0.45f);
  EXPECT_FALSE(car->speedboostON);
}

TEST_F(DrivingTest, SpeedBoostInParkDoesNothing) {
  BuildScene();
  GearManager::gearisIn = 0;
  car->hitSpeedBoost(nullptr, nullptr);
  host.StepSeconds(0.5f);
  EXPECT_LT(Speed(), 0.05f);
}

TEST_F(DrivingTest, SpeedBoostFireTrailsHangUnderTheBackWheelsAndShrinkAfterwards) {
  BuildScene();
  GameObject *left = nullptr, *right = nullptr, *spare = nullptr;
  host.Build([&] {
    for (GameObject** o : {&left, &right, &spare}) {
      *o = GameObject::Create("Fire");
      (*o)->AddComponent<engine::TrailRenderer>()->startWidth = 3;
    }
  });
  car->hitSpeedBoost(left, right);
  auto* lb = car->colLB->GetComponent<game::wheel>();
  EXPECT_EQ(lb->fireTrailObj, left);
  EXPECT_EQ(left->parent(), car->wheels);
  // The trail was made 3 wide, so this match shows that the boost sets the width itself.
  EXPECT_EQ(left->GetComponent<engine::TrailRenderer>()->startWidth, car->tireTrailWidth);
  car->hitSpeedBoost(spare, spare);  // a second boost keeps the trails it has
  EXPECT_EQ(lb->fireTrailObj, left);
  EXPECT_EQ(spare->parent(), nullptr);
  host.StepSeconds(3);
  EXPECT_FALSE(car->speedboostON);
  EXPECT_FALSE(lb->hasFireTrail);
  // Once the boost is over the trail no longer hangs under the car's wheels, and its object still
  // exists to be read.
  EXPECT_EQ(left->parent(), nullptr);
  EXPECT_LE(left->GetComponent<engine::TrailRenderer>()->startWidth, 0.1f);
}

TEST_F(DrivingTest, TheVisibleWheelsFollowTheCarAndTheFrontOnesSteer) {
  BuildScene();
  Drive(1, 1, 0.5f);
  EXPECT_LT(glm::distance(car->wheels->transform().position(), car->transform().position()), 1e-4f);
  const float steer = engine::EulerAngles(car->turnLF->transform().localRotation()).y;
  // The local rotation leaves out the car's own heading. Full steering input of 1 means about 33
  // degrees, and half means about 16.5.
  EXPECT_NEAR(steer, car->inputX * 33, 1.5f);
}

}  // namespace

namespace {

using namespace drivingtest;

TEST_F(DrivingTest, HeadlightsToggleWithLAndBrakeLightsShowWhileBrakingForward) {
  BuildScene(45);
  EXPECT_TRUE(car->headsON);
  host.TapKey(engine::Key::L);
  EXPECT_FALSE(car->headsON);
  EXPECT_EQ(car->headlights->material(), car->headlightsOFF);
  host.TapKey(engine::Key::L);
  EXPECT_EQ(car->headlights->material(), car->headlightsON);

  // The car must be rolling forward before the axis is reversed, as the brake lights are checked
  // for that case.
  Drive(1, 0, 0.5f);
  host.SetAxis("Vertical", -1);
  host.Step(2);
  EXPECT_TRUE(car->brakesON);
  EXPECT_EQ(car->brakelights->material(), car->brakelightON);
  host.SetAxis("Vertical", 0);
  host.Step();
  EXPECT_FALSE(car->brakesON);
  EXPECT_EQ(car->brakelights->material(), car->brakelightOFF);
}

TEST_F(DrivingTest, AnIndicatorBlinksWhileSteeringThatWayAndStopsAfter) {
  BuildScene();
  host.SetAxis("Horizontal", -1);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(car->indLeftON);
  EXPECT_FALSE(car->indRightON);  // only one at a time
  EXPECT_EQ(car->indicatorLEFT->material(), car->indicatorON);
  host.SetAxis("Horizontal", 0);
  // The indicator may run on briefly after the wheel is centred, so the test waits before
  // expecting it off.
  host.StepSeconds(1.5f);
  EXPECT_FALSE(car->indLeftON);
  EXPECT_EQ(car->indicatorLEFT->material(), car->indicatorOFF);
}

TEST_F(DrivingTest, EngineSoundsSwitchEvenWithoutClips) {
  BuildScene();
  car->EnableReverseSound();
  EXPECT_TRUE(car->reverseSound->enabled());
  car->EnableAccelerationSound();
  // Switching to one sound must also turn off the one before it, or both would play together.
  EXPECT_FALSE(car->reverseSound->enabled());
  car->EnableIdleSound();
  EXPECT_TRUE(car->idleSound->enabled());
  host.Step();
}

}  // namespace
