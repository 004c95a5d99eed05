/*
 * Checks how aiming input becomes turret angles. Aim sets a rate that stays in force until the
 * next call; frames add 15 degrees per unit of it to a target (rotationXtemp, rotationYtemp), and
 * the shown angles (rotationX, rotationY) chase that target. The touch tests at the end cover the
 * step before this, where pointer movement becomes the drag that drives the controller.
 */
#include <gtest/gtest.h>

#include "driving/InputControllerMobile.h"
#include "driving/RotationController.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using game::RotationController;

class AimTest : public testing::Test {
 protected:
  engine::Host host{0.02f};
  RotationController* rc = nullptr;
  // With the default inner ranges the angles snap or stay pinned, so tests of smoothing and limits
  // widen them to a full turn either way.
  void Build(bool usableRanges) {
    host.Build([&] {
      GameObject* turret = GameObject::Create("Turret");
      rc = turret->AddComponent<RotationController>();
      if (usableRanges) {
        rc->clamXMin = -360;
        rc->clamXMax = 360;
        rc->clamYMin = -360;
        rc->clamYMax = 360;
      }
    });
  }
};

TEST_F(AimTest, DefaultInnerRangesPinLeftRightAndSnapUpDown) {
  Build(false);
  rc->Aim({1, 0.1f});
  host.Step(3);
  EXPECT_FLOAT_EQ(rc->rotationX, 0);
  EXPECT_FLOAT_EQ(rc->rotationY, 60);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, 60);
  rc->Aim({0, -1});  // 15 down a frame is still above 0: back to the upper limit each time
  host.Step(10);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, 60);
  rc->Aim({0, -5});  // 75 down in one frame crosses 0: straight to the lower limit
  host.Step(20);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, -60);
  EXPECT_FLOAT_EQ(rc->rotationY, -60);
}

TEST_F(AimTest, TheShownAngleClosesAThirdOfTheGapEachFrame) {
  Build(true);
  rc->Aim({1, 0});
  host.Step();
  rc->Aim({0, 0});
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 15);
  // The gap is 15, so the first frame shows 5; the next closes a third of the remaining 10 and
  // shows 8.33.
  EXPECT_FLOAT_EQ(rc->rotationX, 5);
  host.Step();
  EXPECT_FLOAT_EQ(rc->rotationX, 5 + 10 / 3.0f);
  host.Step(200);
  EXPECT_NEAR(rc->rotationX, 15, 1e-3f);
  // Left-right turns about world up: the object's forward swings towards +x.
  EXPECT_NEAR(rc->transform().forward().x, std::sin(15 * engine::kDeg2Rad), 1e-4f);
}

TEST_F(AimTest, UpDownTargetIsClampedButLeftRightTargetIsNot) {
  Build(true);
  rc->maximumX = 100;
  rc->Aim({5, 20});  // 75 and 300 degrees a frame
  // Eight frames of 75 take the target to 600 while the shown angle stops at 100, which also keeps
  // it short of the full turn that would zero both.
  host.Step(8);
  EXPECT_FLOAT_EQ(rc->rotationX, 100);
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 600);
  EXPECT_FLOAT_EQ(rc->rotationYtemp, 60);
}

TEST_F(AimTest, ReachingAFullTurnResetsAngleAndTarget) {
  Build(true);
  rc->rotationX = 359;
  rc->rotationXtemp = 400;
  // A third of the gap of 41 adds about 13.7, which carries 359 past 360 in one frame.
  host.Step();
  EXPECT_FLOAT_EQ(rc->rotationX, 0);
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 0);
}

TEST_F(AimTest, PausedTheShownAnglesStandStillWhileTheTargetsGrow) {
  Build(true);
  engine::Time::timeScale = 0;
  rc->Aim({1, 0});
  host.Step(3);
  EXPECT_FLOAT_EQ(rc->rotationX, 0);
  EXPECT_FLOAT_EQ(rc->rotationXtemp, 45);
  // The time scale is global and would leave later tests paused.
  engine::Time::timeScale = 1;
}

TEST_F(AimTest, StunKicksUpAndFades) {
  Build(true);
  rc->Stun(10);
  host.Step();
  EXPECT_NEAR(rc->stunY, 9.5f, 1e-4f);
  host.Step(200);
  EXPECT_NEAR(rc->stunY, 0, 1e-3f);
}

TEST_F(AimTest, FreezesTheRotationOfABody) {
  engine::Rigidbody* body = nullptr;
  host.Build([&] {
    GameObject* o = GameObject::Create("Gun");
    body = o->AddComponent<engine::Rigidbody>();
    o->AddComponent<RotationController>();
  });
  host.Step();
  EXPECT_TRUE(body->freezeRotation());
}

TEST(TouchDrag, AHeldStillPointerGivesADragThatHalvesEachFrame) {
  engine::Host host(0.02f);
  game::TouchScreenVal touch;
  Input::PressMouseButton(0, {100, 100});
  EXPECT_EQ(touch.OnDragDirection(true), Vec2(0, 0));
  host.Step();
  Input::MovePointer({140, 80});
  // Measured from the press at (100, 100). No frame runs between this call and the next two, so
  // the halving comes from calling: a second call in one frame gets a shorter drag.
  EXPECT_EQ(touch.OnDragDirection(true), Vec2(40, -20));
  EXPECT_EQ(touch.OnDragDirection(true), Vec2(20, -10));
  EXPECT_EQ(touch.OnDragDirection(true), Vec2(10, -5));
  EXPECT_TRUE(touch.IsPressed);
  EXPECT_EQ(touch.buttonPosition, Vec2(140, 80));
  Input::ReleaseMouseButton(0, {140, 80});
  host.Step();
  EXPECT_EQ(touch.OnDragDirection(true), Vec2(0, 0));
  EXPECT_EQ(touch.buttonPosition, touch.buttonPositionInitial);
}

TEST(TouchDrag, DraggingUpTurnsUp) {
  engine::Host host(0.02f);
  RotationController* rc = nullptr;
  host.Build([&] {
    GameObject* o = GameObject::Create("Turret");
    rc = o->AddComponent<RotationController>();
    rc->clamYMin = -360;
    rc->clamYMax = 360;
    o->AddComponent<game::InputControllerMobile>();
  });
  Input::PressMouseButton(0, {100, 300});
  host.Step();
  Input::MovePointer({100, 200});  // up the screen
  host.Step(5);
  // Screen y shrinks towards the top, so the drag's sign has to be flipped on its way to the
  // vertical angle.
  EXPECT_GT(rc->rotationYtemp, 0);
}

}  // namespace
