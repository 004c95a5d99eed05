// The car drives by one input record a step: the player's controls fill it unless a source
// (the autopilot, a replay) does, and a listener hears every step's record.
#include <gtest/gtest.h>

#include <vector>

#include "DrivingScene.h"
#include "driving/CarInput.h"

namespace {

using namespace drivingtest;
using game::CarInput;

struct FixedSource : game::CarInputSource {
  CarInput given;
  bool drives = true;
  bool FillCarInput(CarInput& input) override {
    if (drives) input = given;
    return drives;
  }
};

struct Steps : game::CarInputListener {
  std::vector<CarInput> heard;
  void OnCarInput(const CarInput& input) override { heard.push_back(input); }
};

TEST_F(DrivingTest, ThePlayersControlsFillTheRecordFromTheAxesAndTheGear) {
  BuildScene();
  Steps steps;
  car->inputListener = &steps;
  game::GearManager::gearisIn = -1;
  host.SetAxis("Vertical", -0.5f);
  host.SetAxis("Horizontal", 0.25f);
  host.Step(3);
  ASSERT_EQ(steps.heard.size(), 3u);  // one step a frame at 50 frames a second
  EXPECT_EQ(steps.heard.back().steer, 0.25f);
  EXPECT_EQ(steps.heard.back().throttle, 0);
  EXPECT_EQ(steps.heard.back().brake, 0.5f);
  EXPECT_EQ(steps.heard.back().gear, -1);
  EXPECT_EQ(steps.heard.back().Pedal(), -0.5f);
  car->inputListener = nullptr;
}

// The handbrake key (Space, or a controller's right shoulder button) is held: the record
// says so, and the car brakes to a stop whatever the accelerator asks.
class HandbrakeTest : public DrivingTest, public testing::WithParamInterface<const char*> {};

TEST_P(HandbrakeTest, TheHandbrakeStopsTheCarWithTheAcceleratorHeld) {
  BuildScene();
  Steps steps;
  car->inputListener = &steps;
  host.SetAxis("Vertical", 1);
  host.StepSeconds(2);
  ASSERT_GT(Speed(), 3.0f);
  EXPECT_FALSE(steps.heard.back().handbrake);
  ASSERT_TRUE(engine::Input::PressKeyNamed(GetParam()));
  host.StepSeconds(3);
  EXPECT_TRUE(steps.heard.back().handbrake);
  EXPECT_EQ(steps.heard.back().Pedal(), -1);
  EXPECT_LT(Speed(), 0.3f);
  engine::Input::ReleaseKeyNamed(GetParam());
  host.Step();
  EXPECT_FALSE(steps.heard.back().handbrake);
  host.SetAxis("Vertical", 0);
  car->inputListener = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Keys, HandbrakeTest, testing::Values("Space", "Pad RightShoulder"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

struct SourceCase {
  const char* name;
  int recordGear;  // the gear in the record; the selector says drive
  float throttle;
  int expectedDirection;  // +1 forward, -1 backward, 0 standing
};

class CarInputSourceTest : public DrivingTest, public testing::WithParamInterface<SourceCase> {};

TEST_P(CarInputSourceTest, ASourceDrivesTheCarWhateverTheAxesAndTheSelectorSay) {
  BuildScene();
  FixedSource source;
  source.given.throttle = GetParam().throttle;
  source.given.gear = GetParam().recordGear;
  car->inputSource = &source;
  game::GearManager::gearisIn = 1;
  host.SetAxis("Vertical", -1);  // the player's pedal is not read
  const Vec3 start = Position();
  host.StepSeconds(1.5f);
  const float moved = glm::dot(Position() - start, Forward());
  if (GetParam().expectedDirection == 0)
    EXPECT_NEAR(moved, 0, 0.05f);
  else
    EXPECT_GT(moved * static_cast<float>(GetParam().expectedDirection), 1.0f);
  // Let go, the player's controls drive again: the held brake stops the car.
  source.drives = false;
  host.StepSeconds(3);
  EXPECT_LT(Speed(), 0.3f);
  car->inputSource = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Gears, CarInputSourceTest,
                         testing::Values(SourceCase{"Drive", 1, 1, 1},
                                         SourceCase{"Reverse", -1, 1, -1},
                                         SourceCase{"Park", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
