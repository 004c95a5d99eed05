// The on-screen steering wheel: the angle a finger turns it to, the clamp, the return to the
// middle, the picture's turn, its centre on screen, and which wheel the car reads.
#include <cmath>
#include <ostream>
#include <vector>

#include "ControlsRig.h"
#include "driving/SteeringWheel.h"
#include "engine/ui/UiScene.h"

namespace drivingtest {
namespace {

using game::SteeringWheel;

struct OnScreenWheelTest : ControlsTest {
  GameObject* canvas = nullptr;

  // A 300 x 300 wheel with its lower-left corner at canvas point (x, y).
  SteeringWheel* MakeWheel(const std::string& name, float x, float y) {
    SteeringWheel* wheel = nullptr;
    host.Build([&] {
      if (!canvas) canvas = uitest::MakeCanvas("Canvas");
      GameObject* picture = uitest::MakeImage(name, canvas, x, y, 300, 300);
      wheel = picture->AddComponent<SteeringWheel>();
      wheel->UI_Element = picture->GetComponent<Image>();
    });
    host.Step();
    return wheel;
  }

  // The screen point (origin top-left) `radius` pixels from the wheel's centre, `degrees`
  // clockwise from straight up.
  static Vec2 Around(const SteeringWheel& w, float degrees, float radius = 100) {
    const float a = degrees * kDeg2Rad;
    const Vec2 centre = SteeringWheel::ToBottomLeft(w.centerPoint);  // the flip is its own inverse
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
  }
};

struct Turn {
  const char* name;
  std::vector<std::pair<float, float>> pointer;  // (degrees from up, radius): press, then drags
  float angle;
};

void PrintTo(const Turn& t, std::ostream* os) { *os << t.name; }

class OnScreenWheelTurn : public OnScreenWheelTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(OnScreenWheelTurn, FollowsTheFinger) {
  SteeringWheel* wheel = MakeWheel("Wheel", 490, 210);
  const auto& pointer = GetParam().pointer;
  host.PointerDown(Around(*wheel, pointer[0].first, pointer[0].second));
  for (size_t i = 1; i < pointer.size(); ++i)
    host.PointerMove(Around(*wheel, pointer[i].first, pointer[i].second));
  EXPECT_TRUE(wheel->wheelBeingHeld);
  EXPECT_NEAR(wheel->GetAngle(), GetParam().angle, 1e-3f);
}

// The finger's angle is unsigned (0 at the top, 180 at the bottom) and its side decides the
// sign, so crossing the vertical line above or below the centre keeps turning the same way.
INSTANTIATE_TEST_SUITE_P(
    Drags, OnScreenWheelTurn,
    ::testing::Values(
        Turn{"QuarterRight", {{0, 100}, {90, 100}}, 90},
        Turn{"QuarterLeft", {{0, 100}, {-90, 100}}, -90},
        Turn{"AlmostHalfRight", {{0, 100}, {45, 100}, {90, 100}, {135, 100}, {170, 100}}, 170},
        Turn{"ClampedAtTheLimit", {{0, 100}, {90, 100}, {170, 100}, {-100, 100}}, 200},
        Turn{"ClampedAtTheLeftLimit", {{0, 100}, {-90, 100}, {-170, 100}, {100, 100}}, -200},
        Turn{"BackOverTheTop", {{90, 100}, {45, 100}, {-45, 100}, {-90, 100}}, -90},
        Turn{"OnUnderTheBottom", {{90, 100}, {135, 100}, {-135, 100}, {-90, 100}}, 90},
        Turn{"NearTheCentreNoJump", {{0, 100}, {90, 15}, {90, 100}}, 0},
        Turn{"FarOutStillTurns", {{0, 140}, {90, 140}}, 90}),
    [](const ::testing::TestParamInfo<Turn>& info) { return info.param.name; });

TEST_F(OnScreenWheelTest, ReleaseCountsAsALastDragThenLetsGo) {
  SteeringWheel* wheel = MakeWheel("Wheel", 490, 210);
  host.PointerDown(Around(*wheel, 0));
  host.PointerMove(Around(*wheel, 60));
  host.PointerUp(Around(*wheel, 90));
  EXPECT_NEAR(wheel->GetAngle(), 90, 1e-3f);
  EXPECT_FALSE(wheel->wheelBeingHeld);
}

TEST_F(OnScreenWheelTest, PictureTurnsClockwiseWithTheAngle) {
  SteeringWheel* wheel = MakeWheel("Wheel", 490, 210);
  host.PointerDown(Around(*wheel, 0));
  host.PointerMove(Around(*wheel, 90));
  host.Step();
  const Quat expected = Euler(0, 0, -90);
  EXPECT_NEAR(std::abs(glm::dot(wheel->transform().localRotation(), expected)), 1, 1e-5f);
  EXPECT_FLOAT_EQ(wheel->GetClampedValue(), 90.0f / 200.0f);
}

// A finger's wheel returns as soon as it is let go; the mouse's keeps its angle a second
// first, so one pointer can reach a pedal.
TEST_F(OnScreenWheelTest, HeldWheelStaysReleasedWheelReturnsAt200DegreesASecond) {
  const struct {
    const char* who;
    int pointer;
    float kept;  // seconds the angle stays after the release
  } cases[] = {{"finger", 1, 0}, {"mouse", SteeringWheel::kMousePointer, 1}};
  for (const auto& c : cases) {
    SteeringWheel* wheel = MakeWheel(std::string("Wheel") + c.who, 490, 210);
    host.PointerDown(Around(*wheel, 0), c.pointer);
    host.PointerMove(Around(*wheel, 90), c.pointer);
    host.PointerMove(Around(*wheel, 170), c.pointer);
    host.PointerMove(Around(*wheel, -100), c.pointer);
    ASSERT_FLOAT_EQ(wheel->GetAngle(), 200) << c.who;
    EXPECT_FLOAT_EQ(wheel->GetClampedValue(), 1) << c.who;
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(wheel->GetAngle(), 200) << c.who;
    host.PointerUp(Around(*wheel, -100), c.pointer);
    if (c.kept > 0) {
      host.StepSeconds(c.kept - 0.05f);
      EXPECT_FLOAT_EQ(wheel->GetAngle(), 200) << c.who;
      host.StepUntil([&] { return !wheel->keepingAngle(); }, 10);
    }
    host.StepSeconds(0.5f);
    EXPECT_NEAR(wheel->GetAngle(), 100, 4) << c.who;
    host.StepSeconds(0.5f);
    EXPECT_EQ(wheel->GetAngle(), 0) << c.who;
    host.StepSeconds(0.2f);
    EXPECT_EQ(wheel->GetAngle(), 0) << c.who;  // no overshoot past the middle
    wheel->gameObject()->SetActive(false);
  }
}

// Let go by the mouse, the wheel keeps its turn for as long as a pedal is held (and a moment
// after), so the car drives the curve; a key or the stick steering takes over at once.
TEST_F(OnScreenWheelTest, TheMousesWheelKeepsItsTurnWhileAPedalIsHeld) {
  SteeringWheel* wheel = MakeWheel("Wheel", 490, 210);
  host.PointerDown(Around(*wheel, 0));
  host.PointerUp(Around(*wheel, 90));
  ASSERT_NEAR(wheel->GetAngle(), 90, 1e-3f);
  host.StepSeconds(0.5f);
  host.SetAxis("Vertical", 1);  // the accelerator, pressed within the moment
  host.StepSeconds(3);
  EXPECT_NEAR(wheel->GetAngle(), 90, 1e-3f);
  host.SetAxis("Vertical", 0);
  host.StepSeconds(0.45f);
  EXPECT_NEAR(wheel->GetAngle(), 90, 1e-3f);
  host.StepSeconds(0.6f);
  EXPECT_LT(wheel->GetAngle(), 90);
  // Again, and then the left key: the keys steer.
  host.PointerDown(Around(*wheel, 0));
  host.PointerUp(Around(*wheel, 90));
  host.PressKey(Key::Left);
  host.StepSeconds(1);
  host.ReleaseKey(Key::Left);
  EXPECT_FALSE(wheel->keepingAngle());
  EXPECT_LT(wheel->GetAngle(), -100);
}

TEST_F(OnScreenWheelTest, ReturnFromTheLeftEndsExactlyInTheMiddle) {
  SteeringWheel* wheel = MakeWheel("Wheel", 490, 210);
  wheel->wheelAngle = -7;
  host.Step();
  EXPECT_NEAR(wheel->GetAngle(), -3, 1e-4f);
  host.Step();
  EXPECT_EQ(wheel->GetAngle(), 0);
}

struct CentreCase {
  const char* name;
  int screenWidth, screenHeight;
  float x, y;   // the wheel's lower-left corner on the 1280 x 720 canvas
  Vec2 centre;  // expected centre, screen pixels from the bottom-left
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

class OnScreenWheelCentre : public OnScreenWheelTest,
                            public ::testing::WithParamInterface<CentreCase> {};

TEST_P(OnScreenWheelCentre, IsThePicturesMiddleOnScreen) {
  const CentreCase& c = GetParam();
  Screen::width = c.screenWidth;
  Screen::height = c.screenHeight;
  SteeringWheel* wheel = MakeWheel("Wheel", c.x, c.y);
  EXPECT_NEAR(glm::distance(wheel->centerPoint, c.centre), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(SteeringWheel::ToBottomLeft(Host::ScreenCentreOf(wheel->gameObject())),
                            c.centre),
              0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OnScreenWheelCentre,
    ::testing::Values(CentreCase{"Middle", 1280, 720, 490, 210, {640, 360}},
                      CentreCase{"BottomLeft", 1280, 720, 30, 30, {180, 180}},
                      CentreCase{"DoubleSize", 2560, 1440, 30, 30, {360, 360}}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return info.param.name; });

TEST_F(OnScreenWheelTest, AResizedWindowMovesTheCentreWithTheWheel) {
  SteeringWheel* wheel = MakeWheel("Wheel", 30, 30);
  Screen::width = 2560;
  Screen::height = 1440;
  host.PointerDown({360, 880});  // the top of the wheel, now twice as large and twice as far out
  EXPECT_NEAR(glm::distance(wheel->centerPoint, Vec2{360, 360}), 0, 1e-3f);
  host.PointerMove(Around(*wheel, 90, 200));
  EXPECT_NEAR(wheel->GetAngle(), 90, 1e-3f);
}

TEST_F(OnScreenWheelTest, TheCarReadsTheWheelOnScreen) {
  SteeringWheel* left = MakeWheel("Left", 30, 30);
  SteeringWheel* right = MakeWheel("Right", 950, 30);
  EXPECT_EQ(SteeringWheel::instance, right);
  right->gameObject()->SetActive(false);
  EXPECT_EQ(SteeringWheel::instance, left);
  left->gameObject()->SetActive(false);
  EXPECT_EQ(SteeringWheel::instance, nullptr);
  right->gameObject()->SetActive(true);
  EXPECT_EQ(SteeringWheel::instance, right);
}

TEST_F(OnScreenWheelTest, AWheelHiddenWhileHeldLetsGoAndReturnsWhenShownAgain) {
  SteeringWheel* wheel = MakeWheel("Wheel", 490, 210);
  host.PointerDown(Around(*wheel, 0));
  host.PointerMove(Around(*wheel, 90));
  wheel->gameObject()->SetActive(false);
  host.PointerUp(Around(*wheel, 90));  // the hidden wheel never hears this
  wheel->gameObject()->SetActive(true);
  EXPECT_FALSE(wheel->wheelBeingHeld);
  host.StepSeconds(0.5f);
  EXPECT_EQ(wheel->GetAngle(), 0);
}

}  // namespace
}  // namespace drivingtest
