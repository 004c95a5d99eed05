#include <gtest/gtest.h>

#include "driving/SteeringWheel.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::SteeringWheel;

// A 200 x 200 wheel picture whose centre is at screen pixel (300, 400) (origin top-left).
class SteeringWheelTest : public testing::Test {
 protected:
  engine::Host host{0.02f};
  SteeringWheel* wheel = nullptr;
  const Vec2 centre{300, 400};

  void SetUp() override {
    host.Build([&] {
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<engine::Canvas>();
      engine::RectTransform::Ensure(*canvas);
      GameObject* o = GameObject::Create("Wheel", canvas);
      auto& rt = engine::RectTransform::Ensure(*o);
      rt.SetAnchors({0, 0}, {0, 0});
      rt.SetPivot({0, 0});
      rt.SetSizeDelta({200, 200});
      rt.SetAnchoredPosition({200, 720 - 400 - 100});
      wheel = o->AddComponent<SteeringWheel>();
      wheel->UI_Element = o->AddComponent<engine::Image>();
    });
    host.Step();
  }
  // A finger at `degrees` clockwise from straight up, `distance` pixels from the centre.
  Vec2 Finger(float degrees, float distance = 80) const {
    const float a = degrees * engine::kDeg2Rad;
    return centre + Vec2{std::sin(a), -std::cos(a)} * distance;
  }
  static engine::PointerEventData At(Vec2 p) {
    engine::PointerEventData e;
    e.position = p;
    return e;
  }
};

TEST_F(SteeringWheelTest, FindsItsCentreOnScreen) {
  EXPECT_NEAR(wheel->centerPoint.x, 300, 1e-3f);
  EXPECT_NEAR(wheel->centerPoint.y, 720 - 400, 1e-3f);  // measured from the bottom
  EXPECT_EQ(SteeringWheel::instance, wheel);
}

TEST_F(SteeringWheelTest, TurnsWithTheFingerBothWays) {
  wheel->PressEvent(At(Finger(10)));
  wheel->DragEvent(At(Finger(70)));
  EXPECT_NEAR(wheel->GetAngle(), 60, 0.01f);
  EXPECT_NEAR(wheel->GetClampedValue(), 0.3f, 1e-4f);
  wheel->DragEvent(At(Finger(20)));
  EXPECT_NEAR(wheel->GetAngle(), 10, 0.01f);
  wheel->DragEvent(At(Finger(-40)));  // over the top to the left: the left half subtracts
  EXPECT_LT(wheel->GetAngle(), 10);
  host.Step();
  EXPECT_NEAR(wheel->GetAngle(), -10, 0.01f);
  // The picture turns by minus the angle about z: clockwise on screen for a right turn.
  EXPECT_LT(engine::Angle(wheel->transform().localRotation(), engine::Euler(0, 0, 10)), 0.01f);
}

TEST_F(SteeringWheelTest, IsClampedAtItsLimit) {
  wheel->PressEvent(At(Finger(0)));
  for (float a = 30; a <= 180; a += 30)
    wheel->DragEvent(At(Finger(a)));  // down the right side: +180
  for (float a = 150; a >= 0; a -= 30)
    wheel->DragEvent(At(Finger(-a)));  // up the left side: +180 more
  EXPECT_FLOAT_EQ(wheel->GetAngle(), 200);
}

TEST_F(SteeringWheelTest, AFingerNearTheCentreMovesOnlyTheReference) {
  wheel->PressEvent(At(Finger(0)));
  wheel->DragEvent(At(Finger(90, 15)));  // within 20 pixels: no turn
  EXPECT_FLOAT_EQ(wheel->GetAngle(), 0);
  EXPECT_NEAR(wheel->wheelPrevAngle, 90, 0.01f);
  wheel->DragEvent(At(Finger(100)));  // out again: only the 10 degrees from there
  EXPECT_NEAR(wheel->GetAngle(), 10, 0.01f);
}

TEST_F(SteeringWheelTest, ReturnsFromTheLimitInOneSecondWhenReleased) {
  wheel->wheelAngle = 200;
  host.StepSeconds(0.5f);
  EXPECT_NEAR(wheel->GetAngle(), 100, 0.01f);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(wheel->GetAngle(), 0);
  wheel->PressEvent(At(Finger(0)));
  wheel->wheelAngle = -50;
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(wheel->GetAngle(), -50);  // held: stays where the finger put it
}

TEST_F(SteeringWheelTest, HearsThePointerThroughTheEventSystem) {
  host.PointerDown(Finger(0));
  host.Step();
  EXPECT_TRUE(wheel->wheelBeingHeld);
  host.PointerMove(Finger(45));
  host.PointerMove(Finger(90));
  host.Step();
  EXPECT_NEAR(wheel->GetAngle(), 90, 0.01f);
  host.PointerUp(Finger(90));
  EXPECT_FALSE(wheel->wheelBeingHeld);
}

}  // namespace
