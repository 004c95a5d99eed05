/*
 * Drives the gear selector in a bare scene of a camera, a knob and four gate markers, and checks
 * where each button press leads. A press calls the selector directly, then frames of 0.02 s are
 * stepped so that the knob can travel from gate to gate. What the selector reports goes through
 * LevelHooks::instance to a log that keeps the calls in order. The gear itself is static and
 * outlives a scene, so each test builds a new selector, which sets it afresh. The level number has
 * to be set before the scene is built, because the first level starts in park.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driving/GearManager.h"
#include "driving/LevelHooks.h"
#include "driving/cam.h"
#include "engine/host/Host.h"
#include "progress/GameData.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::GearManager;

// Stands in for the level controller: writes down what the selector tells it.
struct LevelLog : game::LevelHooks {
  std::vector<std::string> calls;
  void OnParkGear() override { calls.push_back("OnParkGear"); }
  void ShowOrHideDriveHand(bool show) override {
    calls.push_back(show ? "ShowDriveHand" : "HideDriveHand");
  }
  void HideHandForPark() override { calls.push_back("HideHandForPark"); }
  int Parks() const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), "OnParkGear"));
  }
};

class GearTest : public testing::Test {
 protected:
  engine::Host host{0.02f};
  LevelLog level;
  GearManager* gears = nullptr;
  game::cam* camera = nullptr;
  GameObject* knob = nullptr;

  void SetUp() override { game::LevelHooks::instance = &level; }
  // This runs before the members are destroyed. The host is declared before the log and so goes
  // after it; a pointer left set would by then lead to a dead object.
  void TearDown() override { game::LevelHooks::instance = nullptr; }

  void Build(int levelNumber) {
    game::GameData::SetLevel(levelNumber);
    host.Build([&] {
      camera = GameObject::Create("Camera")->AddComponent<game::cam>();
      GameObject* panel = GameObject::Create("Gears");
      gears = panel->AddComponent<GearManager>();
      knob = GameObject::Create("Knob", panel);
      knob->transform().SetLocalPosition({0, 100, 0});  // at D, where the selector starts
      gears->gearObj = knob;
      auto marker = [&](const char* name, Vec3 at) {
        GameObject* m = GameObject::Create(name, panel);
        m->transform().SetLocalPosition(at);
        return m;
      };
      gears->pointD = marker("D", {0, 100, 0});
      gears->pointBtw = marker("Between", {0, 50, 0});
      // R lies to the side at the height of the between point, so the way from D to R has a
      // corner.
      gears->pointR = marker("R", {40, 50, 0});
      gears->pointP = marker("P", {0, 0, 0});
    });
    host.Step();
    // The selector's own starting move ends in this time. The calls it made are then dropped, so
    // that tests count only what their presses cause.
    host.StepSeconds(0.5f);
    level.calls.clear();
  }
  // Presses a gear button, then lets the knob travel.
  void Press(const std::string& gear, float seconds = 0.5f) {
    if (gear == "D")
      gears->OnDrive();
    else if (gear == "R")
      gears->OnReverse();
    else
      gears->OnParkPadal();
    host.StepSeconds(seconds);
  }
  Vec3 KnobAt() const { return knob->transform().localPosition(); }
  // The drive view keeps the camera behind the car at negative z and the reverse view in front at
  // positive z, so the sign is enough once the sweep has passed the middle.
  bool ReverseView() const { return camera->followPosition.z > 0; }
};

struct Transition {
  std::vector<std::string> before;  // presses that set up the starting gear
  std::string press;
  std::string gate;
  int gear;
  int parkCalls;
  bool reverseView;
  Vec3 knob;
};

class GearTransitions : public GearTest, public testing::WithParamInterface<Transition> {};

TEST_P(GearTransitions, EndInTheRightGateGearAndView) {
  const Transition& t = GetParam();
  Build(2);
  // Two seconds outlast the knob's legs and the camera's sweep, so each press starts from rest.
  for (const std::string& p : t.before) Press(p, 2);
  level.calls.clear();
  Press(t.press, 2);
  EXPECT_EQ(gears->currentPoint, t.gate);
  EXPECT_EQ(GearManager::gearisIn, t.gear);
  EXPECT_EQ(level.Parks(), t.parkCalls);
  EXPECT_EQ(ReverseView(), t.reverseView);
  EXPECT_NEAR(glm::distance(KnobAt(), t.knob), 0, 0.5f);
}

const Vec3 kD{0, 100, 0}, kR{40, 50, 0}, kP{0, 0, 0};

// The last column but two counts park calls. Park pressed in park reports nothing, while park from
// reverse reports twice and leaves the reverse view on.
INSTANTIATE_TEST_SUITE_P(Table, GearTransitions,
                         testing::Values(Transition{{}, "D", "D", 1, 0, false, kD},
                                         Transition{{}, "R", "R", -1, 0, true, kR},
                                         Transition{{}, "P", "P", 0, 1, false, kP},
                                         Transition{{"P"}, "D", "D", 1, 0, false, kD},
                                         Transition{{"P"}, "R", "R", -1, 0, true, kR},
                                         Transition{{"P"}, "P", "P", 0, 0, false, kP},
                                         Transition{{"R"}, "D", "D", 1, 0, false, kD},
                                         Transition{{"R"}, "R", "R", -1, 0, true, kR},
                                         Transition{{"R"}, "P", "P", 0, 2, true, kP}));

TEST_F(GearTest, ParkToReverseGoesThroughDriveInThreeLegs) {
  Build(2);
  Press("P", 1);
  gears->OnReverse();
  EXPECT_EQ(gears->currentPoint, "D");  // at once, while the gear is still park
  EXPECT_EQ(GearManager::gearisIn, 0);
  // The knob climbs to D and turns down again within the ten frames, so its highest point is
  // recorded instead of its position at the end.
  float highest = 0;
  for (int frame = 0; frame < 10; ++frame) {  // 0.2 s: at D, then on towards between
    host.Step();
    highest = std::max(highest, KnobAt().y);
  }
  EXPECT_EQ(GearManager::gearisIn, 0);
  EXPECT_NEAR(highest, 100, 1);
  host.StepSeconds(0.34f);  // about 0.45 s in all
  EXPECT_EQ(gears->currentPoint, "R");
  EXPECT_EQ(GearManager::gearisIn, -1);
}

TEST_F(GearTest, ReverseToParkIsInDriveForOneLegAndParksTwice) {
  Build(2);
  Press("R", 1);
  gears->OnParkPadal();
  // A leg takes about 0.15 s, so the checks at 0.2 s and 0.4 s fall clear of the moments when the
  // gear changes.
  host.StepSeconds(0.2f);  // the first leg, to between, is over: D for the next leg
  EXPECT_EQ(GearManager::gearisIn, 1);
  EXPECT_EQ(level.Parks(), 1);
  host.StepSeconds(0.2f);
  EXPECT_EQ(GearManager::gearisIn, 0);
  EXPECT_EQ(level.Parks(), 2);
}

TEST_F(GearTest, TheFirstLevelStartsInParkAndHidesItsHints) {
  game::GameData::SetLevel(1);
  // The shared Build would clear the log, and the calls made at the start are what is checked
  // here. The selector also gets no knob, markers or camera, so its start has to work without
  // them.
  host.Build([&] {
    GameObject* panel = GameObject::Create("Gears");
    gears = panel->AddComponent<GearManager>();
  });
  host.StepSeconds(0.5f);
  EXPECT_EQ(gears->currentPoint, "P");
  EXPECT_EQ(GearManager::gearisIn, 0);
  EXPECT_EQ(level.calls, (std::vector<std::string>{"HideHandForPark", "OnParkGear"}));
  level.calls.clear();
  gears->OnDrive();
  EXPECT_EQ(level.calls, (std::vector<std::string>{"HideDriveHand"}));
}

TEST_F(GearTest, WorksWithoutALevelController) {
  // SetUp has already installed the log, so it is removed before the scene is built. Level 1 is
  // used because its start would otherwise call the hooks.
  game::LevelHooks::instance = nullptr;
  Build(1);
  Press("R", 1);
  EXPECT_EQ(GearManager::gearisIn, -1);
}

}  // namespace
