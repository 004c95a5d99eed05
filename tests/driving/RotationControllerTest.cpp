// The drag-to-turn control: the rotation controller's smoothing, limits, kick, breath and
// pause behaviour, the turn it gives its object, and the drag that the mobile input feeds it.
#include <cmath>
#include <ostream>
#include <vector>

#include "ControlsRig.h"
#include "driving/InputControllerMobile.h"
#include "driving/RotationController.h"
#include "engine/physics/Rigidbody.h"

namespace drivingtest {
namespace {

using game::InputControllerMobile;
using game::RotationController;

struct AimControllerTest : ControlsTest {
  RotationController* rc = nullptr;
  InputControllerMobile* input = nullptr;

  void Build(bool withInput = false, Quat start = {1, 0, 0, 0}) {
    host.Build([&] {
      GameObject* o = GameObject::Create("Turret");
      o->transform().SetLocalRotation(start);
      rc = o->AddComponent<RotationController>();
      if (withInput) input = o->AddComponent<InputControllerMobile>();
    });
  }

  // Inner ranges that let both angles move freely within their limits.
  void Usable() {
    rc->clamXMin = -360;
    rc->clamXMax = 360;
    rc->clamYMin = -60;
    rc->clamYMax = 60;
  }

  // One frame of aim input, then none.
  void Nudge(Vec2 aim) {
    rc->Aim(aim);
    host.Step();
    rc->Aim({0, 0});
  }
};

struct DefaultCase {
  Vec2 aim;
  float x, y;
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << "aim " << c.aim.x << "," << c.aim.y; }

class AimDefaultRanges : public AimControllerTest,
                         public ::testing::WithParamInterface<DefaultCase> {};

// With the inner ranges at 0 the left-right angle is pinned and the up-down angle jumps to a
// limit as soon as it leaves 0.
TEST_P(AimDefaultRanges, PinLeftRightAndSnapUpDown) {
  Build();
  Nudge(GetParam().aim);
  EXPECT_FLOAT_EQ(rc->rotationX, GetParam().x);
  EXPECT_FLOAT_EQ(rc->rotationY, GetParam().y);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Aims, AimDefaultRanges,
                         ::testing::Values(DefaultCase{{1, 0.1f}, 0, 60},
                                           DefaultCase{{-1, -0.1f}, 0, -60},
                                           DefaultCase{{0, 0}, 0, 0}));

TEST_F(AimControllerTest, ShownAngleClosesAThirdOfTheGapEachFrame) {
  Build();
  Usable();
  Nudge({1, -1});
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 15);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, -15);
  for (int frame = 1; frame <= 6; ++frame) {
    const float expected = 15 - 15 * std::pow(2.0f / 3.0f, static_cast<float>(frame));
    EXPECT_NEAR(rc->rotationX, expected, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(rc->rotationY, -expected, 1e-3f) << "frame " << frame;
    host.Step();
  }
}

TEST_F(AimControllerTest, LeftRightTargetIsNotClampedUpDownTargetIs) {
  Build();
  Usable();
  rc->maximumX = 30;
  Nudge({4, 8});  // targets 60 and 120
  host.Step(10);
  EXPECT_FLOAT_EQ(rc->rotationX, 30);  // held at the limit while its target runs on
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 60);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, 60);
  EXPECT_NEAR(rc->rotationY, 60, 0.5f);  // closing on a target that stopped at the limit
  EXPECT_LE(rc->rotationY, 60);
}

TEST_F(AimControllerTest, AFullTurnResetsTheLeftRightAngleAndItsTarget) {
  Build();
  Usable();
  Nudge({80, 0});  // target 1200: the shown angle reaches 400 in one frame
  EXPECT_EQ(rc->rotationX, 0);
  EXPECT_EQ(rc->rotationXtemp, 0);
}

TEST_F(AimControllerTest, PausedGameAccumulatesInputButShowsNoChange) {
  Build();
  Usable();
  host.Step();
  Time::timeScale = 0;
  for (int i = 0; i < 3; ++i) {
    rc->Aim({1, 0});
    host.Step();
  }
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 45);
  EXPECT_EQ(rc->rotationX, 0);
  Time::timeScale = 1;
  Nudge({0, 0});
  EXPECT_FLOAT_EQ(rc->rotationX, 15);
}

struct TurnCase {
  const char* name;
  float startYaw, x, y;
  Vec3 forward;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class AimObjectTurn : public AimControllerTest, public ::testing::WithParamInterface<TurnCase> {};

// Left-right about the up axis, up-down about the left axis, both after the object's own
// starting rotation.
TEST_P(AimObjectTurn, TurnsTheObjectFromItsStartingRotation) {
  const TurnCase& c = GetParam();
  Build(false, AngleAxis(c.startYaw, kUp));
  Usable();
  host.Step();
  rc->rotationX = rc->rotationXtemp = c.x;
  rc->rotationY = rc->rotationYtemp = c.y;
  host.Step();
  const Vec3 f = rc->transform().forward();
  EXPECT_NEAR(glm::distance(f, c.forward), 0, 1e-4f) << f.x << " " << f.y << " " << f.z;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, AimObjectTurn,
    ::testing::Values(TurnCase{"Ahead", 0, 0, 0, {0, 0, 1}}, TurnCase{"Right", 0, 90, 0, {1, 0, 0}},
                      TurnCase{"Left", 0, -90, 0, {-1, 0, 0}},
                      TurnCase{"Up", 0, 0, 30, {0, 0.5f, std::sqrt(3.0f) / 2}},
                      TurnCase{"Down", 0, 0, -30, {0, -0.5f, std::sqrt(3.0f) / 2}},
                      TurnCase{"RightFromFacingBack", 180, 90, 0, {-1, 0, 0}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST_F(AimControllerTest, StunKicksUpAndDecaysByATwentiethEachFrame) {
  Build();
  Usable();
  host.Step();
  rc->Stun(10);
  host.Step();
  EXPECT_FLOAT_EQ(rc->stunY, 9.5f);
  const Vec3 f = rc->transform().forward();
  EXPECT_NEAR(f.y, std::sin(9.5f * kDeg2Rad), 1e-4f);  // the kick raises the aim
  host.Step();
  EXPECT_FLOAT_EQ(rc->stunY, 9.5f * 0.95f);
}

TEST_F(AimControllerTest, HoldingBreathCalmsTheNoise) {
  Build();
  Usable();
  rc->Noise = true;
  rc->noiseX = rc->noiseY = 5;
  host.Step(30);
  EXPECT_NE(rc->noisedeltaX, 0);  // the hand shakes without input
  EXPECT_NE(rc->rotationXtemp, 0);
  rc->Holdbreath(0);
  host.Step();
  EXPECT_FLOAT_EQ(rc->breathHolderVal, 0.9f);
  host.Step();
  EXPECT_FLOAT_EQ(rc->breathHolderVal, 0.81f);
  host.Step(200);
  const float held = rc->rotationXtemp;
  host.Step(10);
  EXPECT_NEAR(rc->rotationXtemp, held, 1e-3f);  // the shake no longer moves the aim
  rc->Noise = false;
  host.Step();
  EXPECT_EQ(rc->noisedeltaX, 0);
  EXPECT_EQ(rc->noisedeltaY, 0);
}

TEST_F(AimControllerTest, ABodyOnTheObjectDoesNotTumble) {
  host.Build([&] {
    GameObject* o = GameObject::Create("Turret");
    o->AddComponent<Rigidbody>();
    rc = o->AddComponent<RotationController>();
  });
  host.Step();
  EXPECT_TRUE(rc->GetComponent<Rigidbody>()->freezeRotation());
}

// ---- The mobile drag ---------------------------------------------------------------------

TEST_F(AimControllerTest, DraggingUpTurnsUpAndRightTurnsRight) {
  Build(true);
  Usable();
  host.PointerDown({600, 400});
  host.Step();
  host.PointerMove({640, 360});  // 40 px right and 40 px up
  host.Step();
  EXPECT_FLOAT_EQ(rc->mouseDirection.x, 40 * 0.05f);
  EXPECT_FLOAT_EQ(rc->mouseDirection.y, 40 * 0.05f);
  host.Step(10);
  EXPECT_GT(rc->rotationX, 0);
  EXPECT_GT(rc->rotationY, 0);
}

// Held still, the reference point closes half the gap each frame, so the drag dies away.
TEST_F(AimControllerTest, AHeldStillPointerGivesADragThatHalvesEachFrame) {
  Build(true);
  host.PointerDown({100, 100});
  host.Step();
  EXPECT_EQ(rc->mouseDirection, Vec2(0, 0));  // the press itself is no drag
  EXPECT_TRUE(input->touchAim.IsPressed);
  host.PointerMove({180, 100});
  std::vector<float> drags;
  for (int i = 0; i < 4; ++i) {
    host.Step();
    drags.push_back(rc->mouseDirection.x / input->TouchSensMult);
  }
  EXPECT_EQ(input->touchAim.buttonPosition, Vec2(180, 100));
  for (size_t i = 0; i < drags.size(); ++i)
    EXPECT_NEAR(drags[i], 80 / std::pow(2.0f, static_cast<float>(i)), 1e-3f) << "frame " << i;
  input->touchAim.buttonPositionInitial = {7, 7};
  host.PointerUp({180, 100});
  host.Step();
  EXPECT_EQ(rc->mouseDirection, Vec2(0, 0));
  EXPECT_FALSE(input->touchAim.IsPressed);
  EXPECT_EQ(input->touchAim.buttonPosition, Vec2(7, 7));
}

}  // namespace
}  // namespace drivingtest
