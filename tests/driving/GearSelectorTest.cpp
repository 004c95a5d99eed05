// The gear selector: its transition table (knob legs, gear, park calls, camera view, click
// sounds), its start, the first level's hints, and a selector with parts of the scene
// missing.
#include <map>
#include <ostream>
#include <vector>

#include "ControlsRig.h"
#include "driving/GearManager.h"
#include "driving/cam.h"
#include "engine/render/Camera.h"

namespace drivingtest {
namespace {

using game::GearManager;

// Which parts of the scene the selector finds.
struct Parts {
  bool level = true, camera = true, knob = true;
};

struct SelectorTest : ControlsTest {
  GameManager* gm = nullptr;
  game::cam* view = nullptr;
  GearManager* gear = nullptr;
  GameObject* knob = nullptr;
  std::map<std::string, GameObject*> markers;

  void Build(int level, Parts parts = Parts{}) {
    GameData::SetLevel(level);
    host.Build([&] {
      if (parts.level) gm = LevelController();
      if (parts.camera) {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        view = eye->AddComponent<game::cam>();
      }
      GameObject* holder = GameObject::Create("GearSelector");
      for (auto [name, y] : {std::pair{"P", 95.0f}, {"D", 35.0f}, {"Btw", -15.0f}, {"R", -80.0f}}) {
        markers[name] = GameObject::Create(std::string("point") + name, holder);
        markers[name]->transform().SetLocalPosition({-25, y, 0});
      }
      if (parts.knob) {
        knob = GameObject::Create("Knob", holder);
        knob->transform().SetLocalPosition({-25, 35, 0});
      }
      gear = GameObject::Create("Gears")->AddComponent<GearManager>();
      gear->gearObj = knob;
      gear->pointP = markers["P"];
      gear->pointD = markers["D"];
      gear->pointBtw = markers["Btw"];
      gear->pointR = markers["R"];
    });
    host.Step();
  }

  // Puts the selector at a gate the way a player does, and lets knob and camera settle.
  void Reach(const std::string& gate) {
    if (gate == "P") gear->OnParkPadal();
    if (gate == "R") gear->OnReverse();
    host.StepSeconds(2);
  }

  std::string KnobAt() const {
    for (const auto& [name, marker] : markers)
      if (glm::distance(Vec2(knob->transform().localPosition()),
                        Vec2(marker->transform().localPosition())) < 1e-3f)
        return name;
    return "";
  }

  std::string View() const {
    if (view->followPosition.z > 11.7f) return "reverse";
    if (view->followPosition.z < -11.7f) return "drive";
    return "between";
  }

  // What one press does over the following seconds.
  struct Trace {
    std::vector<std::string> knob;  // the gates the knob stopped at, in order
    std::vector<int> gears;         // the values gearisIn took, in order
    int parkCalls = 0;              // times the level controller was told park was engaged
    int clicks = 0;
  };

  Trace Press(void (GearManager::*button)(), float seconds = 2.5f) {
    Trace t;
    t.knob.push_back(KnobAt());
    t.gears.push_back(GearManager::gearisIn);
    const int clicksBefore = Clicks();
    RoutineHandle check = gm->parkingRoutine;
    auto record = [&] {
      if (const std::string at = KnobAt(); !at.empty() && at != t.knob.back()) t.knob.push_back(at);
      if (GearManager::gearisIn != t.gears.back()) t.gears.push_back(GearManager::gearisIn);
      if (gm->parkingRoutine && gm->parkingRoutine != check) {
        ++t.parkCalls;
        check = gm->parkingRoutine;
      }
    };
    (gear->*button)();
    record();
    for (int i = 0; i < static_cast<int>(seconds / host.dt()); ++i) {
      host.Step();
      record();
    }
    t.clicks = Clicks() - clicksBefore;
    return t;
  }
};

struct Transition {
  const char* name;
  const char* from;
  void (GearManager::*press)();
  std::vector<std::string> knob;
  std::vector<int> gears;
  int parkCalls;
  const char* view;
  int clicks;
};

void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

class SelectorTransition : public SelectorTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(SelectorTransition, MovesTheKnobThroughItsGatesAndEndsInTheRightGear) {
  const Transition& c = GetParam();
  Build(2);
  Reach(c.from);
  gm->StartGame();    // the level is played ...
  gm->isStay = true;  // ... with the car in the bay: every park call starts the parking check
  const Trace t = Press(c.press);
  EXPECT_EQ(t.knob, c.knob);
  EXPECT_EQ(t.gears, c.gears);
  EXPECT_EQ(t.parkCalls, c.parkCalls);
  EXPECT_EQ(View(), c.view);
  EXPECT_EQ(t.clicks, c.clicks);
  EXPECT_EQ(gear->currentPoint, c.knob.back());
}

// A press of a button that chains through drive replays that button's click on arrival.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectorTransition,
    ::testing::Values(
        Transition{"DriveInDrive", "D", &GearManager::OnDrive, {"D"}, {1}, 0, "drive", 1},
        Transition{"DriveFromPark", "P", &GearManager::OnDrive, {"P", "D"}, {0, 1}, 0, "drive", 1},
        Transition{"DriveFromReverse",
                   "R",
                   &GearManager::OnDrive,
                   {"R", "Btw", "D"},
                   {-1, 1},
                   0,
                   "drive",
                   1},
        Transition{"ReverseFromDrive",
                   "D",
                   &GearManager::OnReverse,
                   {"D", "Btw", "R"},
                   {1, -1},
                   0,
                   "reverse",
                   1},
        Transition{"ReverseFromPark",
                   "P",
                   &GearManager::OnReverse,
                   {"P", "D", "Btw", "R"},
                   {0, -1},
                   0,
                   "reverse",
                   2},
        Transition{"ReverseInReverse", "R", &GearManager::OnReverse, {"R"}, {-1}, 0, "reverse", 1},
        Transition{
            "ParkFromDrive", "D", &GearManager::OnParkPadal, {"D", "P"}, {1, 0}, 1, "drive", 1},
        Transition{"ParkFromReverse",
                   "R",
                   &GearManager::OnParkPadal,
                   {"R", "Btw", "D", "P"},
                   {-1, 1, 0},
                   2,
                   "reverse",
                   2},
        Transition{"ParkInPark", "P", &GearManager::OnParkPadal, {"P"}, {0}, 0, "drive", 1}),
    [](const ::testing::TestParamInfo<Transition>& info) { return info.param.name; });

// The gear turns to reverse as the last leg starts; the knob is at R three legs after the press.
TEST_F(SelectorTest, ReverseFromParkTakesThreeKnobMovements) {
  Build(2);
  Reach("P");
  gear->OnReverse();
  const double pressed = Time::time;
  ASSERT_TRUE(host.StepUntil([this] { return KnobAt() == "R"; }, 100));
  EXPECT_NEAR(Time::time - pressed, 0.45, 0.06);
  EXPECT_EQ(GearManager::gearisIn, -1);
}

TEST_F(SelectorTest, ParkFromReverseIsInDriveForOneMovement) {
  Build(2);
  Reach("R");
  gear->OnParkPadal();
  ASSERT_TRUE(host.StepUntil([] { return GearManager::gearisIn == 1; }, 100));
  const double inDrive = Time::time;
  ASSERT_TRUE(host.StepUntil([] { return GearManager::gearisIn == 0; }, 100));
  EXPECT_NEAR(Time::time - inDrive, 0.15, 0.03);
}

TEST_F(SelectorTest, NumberKeysShiftWhileTheSelectorShowsAndNotWhilePaused) {
  Build(2);
  host.TapKey(engine::Key::Alpha2);
  ASSERT_TRUE(host.StepUntil([] { return GearManager::gearisIn == -1; }, 100));
  host.TapKey(engine::Key::Alpha3);
  ASSERT_TRUE(host.StepUntil([] { return GearManager::gearisIn == 0; }, 100));
  Time::timeScale = 0;
  host.TapKey(engine::Key::Alpha1);
  host.Step(10);
  EXPECT_EQ(GearManager::gearisIn, 0);
  Time::timeScale = 1;
  knob->SetActive(false);  // the selector is hidden (the intro, the results)
  host.TapKey(engine::Key::Alpha1);
  host.Step(10);
  EXPECT_EQ(GearManager::gearisIn, 0);
  knob->SetActive(true);
  host.TapKey(engine::Key::Alpha1);
  ASSERT_TRUE(host.StepUntil([] { return GearManager::gearisIn == 1; }, 100));
}

struct StartCase {
  int level;
  int gear;
  const char* gate;
};

class SelectorStart : public SelectorTest, public ::testing::WithParamInterface<StartCase> {};

// The gear lasts for the run; each selector starts it afresh, the first level in park.
TEST_P(SelectorStart, StartsInDriveOrOnTheFirstLevelInPark) {
  GearManager::gearisIn = -1;
  Build(GetParam().level);
  host.StepSeconds(1);
  EXPECT_EQ(GearManager::gearisIn, GetParam().gear);
  EXPECT_EQ(KnobAt(), GetParam().gate);
  EXPECT_EQ(gear->currentPoint, GetParam().gate);
  EXPECT_EQ(View(), "drive");  // the first drive view pulls the camera behind the car
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectorStart,
                         ::testing::Values(StartCase{1, 0, "P"}, StartCase{2, 1, "D"},
                                           StartCase{7, 1, "D"}));

TEST_F(SelectorTest, FirstLevelHintsGoWhenTheirButtonsArePressed) {
  Build(1);
  host.StepSeconds(1);
  EXPECT_FALSE(gm->ParkhandObj->activeSelf());  // the selector started in park
  ASSERT_TRUE(gm->dirveHandObj->activeSelf());  // shown by the level controller
  gear->OnDrive();
  EXPECT_FALSE(gm->dirveHandObj->activeSelf());
}

TEST_F(SelectorTest, GearLastsAcrossASceneLoadUntilTheNextSelectorStarts) {
  Build(2);
  Reach("R");
  Unload();
  host.Step();
  EXPECT_EQ(GearManager::gearisIn, -1);
  Build(2);
  EXPECT_EQ(GearManager::gearisIn, 1);
}

struct MissingCase {
  const char* name;
  Parts parts;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class SelectorWithout : public SelectorTest, public ::testing::WithParamInterface<MissingCase> {};

// Without a knob the legs keep their timing; without a camera or level controller their
// calls are skipped. A press while a movement runs replaces it.
TEST_P(SelectorWithout, StillShiftsOnScheduleAndANewPressReplacesTheMovement) {
  Build(2, GetParam().parts);
  gear->OnParkPadal();
  host.StepSeconds(0.5f);
  ASSERT_EQ(GearManager::gearisIn, 0);
  gear->OnReverse();  // heads for drive first...
  host.StepSeconds(0.06f);
  gear->OnParkPadal();  // ...and is sent back to park before it gets there
  host.StepSeconds(1);
  EXPECT_EQ(GearManager::gearisIn, 0);
  EXPECT_EQ(gear->currentPoint, "P");
  gear->OnReverse();
  host.StepSeconds(1);
  EXPECT_EQ(GearManager::gearisIn, -1);
  EXPECT_EQ(gear->currentPoint, "R");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SelectorWithout,
                         ::testing::Values(MissingCase{"Complete", {}},
                                           MissingCase{"NoKnob", {true, true, false}},
                                           MissingCase{"NoCameraNoLevel", {false, false, true}},
                                           MissingCase{"NothingButMarkers", {false, false, false}}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace drivingtest
