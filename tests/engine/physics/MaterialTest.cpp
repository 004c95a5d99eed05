/*
 * Checks how the friction and bounciness of two touching materials combine, by watching motion and
 * not by reading a combined value. Friction is measured from the speed a sliding box loses in a
 * fixed time, bounciness from the height a dropped ball regains. Material builds the surfaces for
 * both, with the same combine mode for friction and bounce.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/host/Host.h"

namespace {

using namespace physicstest;
using engine::Host;
using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;

std::shared_ptr<PhysicMaterial> Material(
    float friction, float bounce, PhysicMaterialCombine mode = PhysicMaterialCombine::Average) {
  auto m = std::make_shared<PhysicMaterial>();
  m->dynamicFriction = m->staticFriction = friction;
  m->bounciness = bounce;
  m->frictionCombine = m->bounceCombine = mode;
  return m;
}

// `combined` is the coefficient expected from the pair. The ground's material keeps the Average
// mode in every case, so the Multiply, Maximum and Minimum rows also require that the box's mode
// wins over Average.
struct FrictionCase {
  float ground, box;
  PhysicMaterialCombine boxMode;
  float combined;
};

class SlidingFriction : public testing::TestWithParam<FrictionCase> {};

// A box sliding on the ground slows at (combined friction) x g.
TEST_P(SlidingFriction, SlowsTheBoxByTheCombinedFriction) {
  const FrictionCase c = GetParam();
  Host host(0.02f);
  engine::Rigidbody* rb = nullptr;
  host.Build([&] {
    Ground()->GetComponent<engine::BoxCollider>()->SetMaterial(Material(c.ground, 0));
    GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1});
    box->GetComponent<engine::BoxCollider>()->SetMaterial(Material(c.box, 0, c.boxMode));
    rb = box->GetComponent<engine::Rigidbody>();
  });
  host.Step(10);  // settle
  rb->SetVelocity({8, 0, 0});
  host.Step(10);  // 0.2 s
  // Friction can stop the box but not turn it back, hence the floor of zero. With a combined 0.4
  // the speed falls from 8 to about 7.22; the tolerance of 0.12 corresponds to about 0.06 in the
  // coefficient, enough to tell 0.1 from 0.4 or 0.7.
  EXPECT_NEAR(rb->velocity().x, std::max(0.0f, 8 - c.combined * 9.81f * 0.2f), 0.12f);
}

INSTANTIATE_TEST_SUITE_P(
    Combine, SlidingFriction,
    testing::Values(FrictionCase{0.2f, 0.6f, PhysicMaterialCombine::Average, 0.4f},
                    FrictionCase{0.0f, 1.0f, PhysicMaterialCombine::Average, 0.5f},
                    FrictionCase{0.6f, 0.6f, PhysicMaterialCombine::Average, 0.6f},
                    FrictionCase{0.0f, 0.0f, PhysicMaterialCombine::Average, 0.0f},
                    FrictionCase{0.5f, 0.5f, PhysicMaterialCombine::Multiply, 0.25f},
                    FrictionCase{0.1f, 0.7f, PhysicMaterialCombine::Maximum, 0.7f},
                    FrictionCase{0.1f, 0.7f, PhysicMaterialCombine::Minimum, 0.1f}));

// The highest point a ball dropped from `height` reaches after its first bounce.
float ReboundHeight(float ballBounce, float groundBounce, float height) {
  Host host(0.005f);
  GameObject* ball = nullptr;
  host.Build([&] {
    Ground()->GetComponent<engine::BoxCollider>()->SetMaterial(Material(0.5f, groundBounce));
    // The radius is added to the start and taken off again when measuring, so both heights refer
    // to the ball's lowest point.
    ball = Ball("Ball", {0, height + 0.5f, 0}, 0.5f);
    ball->GetComponent<engine::SphereCollider>()->SetMaterial(Material(0.5f, ballBounce));
  });
  engine::Rigidbody* rb = ball->GetComponent<engine::Rigidbody>();
  // The ball must first be clearly rising, or the next wait would end at once on the falling speed
  // of the drop. A ball that does not bounce leaves this wait by its limit of 2000.
  host.StepUntil([&] { return rb->velocity().y > 0.1f; }, 2000);
  float top = 0;
  host.StepUntil(
      [&] {
        top = std::max(top, ball->transform().position().y - 0.5f);
        return rb->velocity().y < 0;
      },
      2000);
  return top;
}

// Bounciness 1 on 0 averages to 0.5, so a 2 m drop should return about 0.5 m, a ratio of 0.25. The
// first two checks compare ratios; the last compares metres.
TEST(Bounciness, IsTheMeanOfTheTwoMaterials) {
  // Rebound height is e^2 times the drop height.
  EXPECT_NEAR(ReboundHeight(1, 0, 2) / 2, 0.25f, 0.07f);
  EXPECT_NEAR(ReboundHeight(1, 1, 2) / 2, 1.0f, 0.08f);
  EXPECT_LT(ReboundHeight(0, 0, 2), 0.02f);
}

}  // namespace
