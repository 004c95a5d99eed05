/*
 * Hangs a body from a fixed point by a character joint and checks the anchor, hard and soft angle
 * limits, stiff springs, projection and a joint between two bodies. Hang builds the one-body
 * scenes and steps the host once; the test then pushes, spins or moves the body and measures how
 * far it tilts or how far it has strayed from the anchor at height 5. Limits and tilts are in
 * degrees, angular velocities in radians per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/host/Host.h"
#include "engine/physics/CharacterJoint.h"

namespace {

using namespace physicstest;
using engine::CharacterJoint;
using engine::Host;
using engine::Rigidbody;

// A bob hanging from the world by a joint at its origin, its box one metre below.
struct Pendulum {
  GameObject* bob = nullptr;
  CharacterJoint* joint = nullptr;
  Rigidbody* rb = nullptr;
};

// All four limits get the same size, the low twist one negated, so the allowed range is even about
// the starting pose. A `drop` of 0 puts the weight's centre on the anchor, where gravity gives it
// no lever.
Pendulum Hang(Host& host, float limit, float spring, float damper = 0, float drop = 1) {
  Pendulum p;
  host.Build([&] {
    p.bob = GameObject::Create("Bob");
    p.bob->transform().SetPosition({0, 5, 0});
    p.rb = p.bob->AddComponent<Rigidbody>();
    GameObject* weight = GameObject::Create("Weight", p.bob);
    weight->transform().SetLocalPosition({0, -drop, 0});
    // The height follows from the drop: 2 - 1 * 1.7 = 0.3 makes a small cube at the default drop,
    // and 2 - 0 makes a rod two metres long.
    weight->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 2 - drop * 1.7f, 0.3f});
    p.joint = p.bob->AddComponent<CharacterJoint>();
    p.joint->lowTwistLimit.limit = -limit;
    p.joint->highTwistLimit.limit = limit;
    p.joint->swing1Limit.limit = limit;
    p.joint->swing2Limit.limit = limit;
    p.joint->twistLimitSpring = {spring, damper};
    p.joint->swingLimitSpring = {spring, damper};
  });
  host.Step();
  return p;
}

// The angle has no sign, and a turn about the body's own up axis does not show in it.
float TiltDegrees(const GameObject* bob) { return engine::Angle(bob->transform().up(), {0, 1, 0}); }

TEST(CharacterJoint, KeepsTheBodyOnItsAnchor) {
  Host host(0.02f);
  Pendulum p = Hang(host, 45, 0);
  p.rb->AddForce({30, 0, 0}, engine::ForceMode::Impulse);
  host.StepSeconds(2);
  EXPECT_LT(glm::distance(p.bob->transform().position(), Vec3(0, 5, 0)), 0.02f);
}

TEST(CharacterJoint, HardLimitsStopTheTurn) {
  Host host(0.02f);
  Pendulum p = Hang(host, 20, 0, 0, 0);  // a rod turning about its own centre
  p.rb->SetUseGravity(false);
  p.rb->SetAngularVelocity({0, 0, 6});
  // The largest tilt over all 100 steps is kept, since the last pose alone would hide an
  // overshoot. The lower bound of 15 shows that the body did turn and was not simply stuck.
  float most = 0;
  for (int i = 0; i < 100; ++i) {
    host.Step();
    most = std::max(most, TiltDegrees(p.bob));
  }
  EXPECT_LT(most, 21.0f);
  EXPECT_GT(most, 15.0f);
}

TEST(CharacterJoint, SoftLimitsGiveWayAndSpringBack) {
  Host host(0.02f);
  Pendulum p = Hang(host, 5, 60, 4);
  p.rb->AddForce({3, 0, 0}, engine::ForceMode::VelocityChange);
  float most = 0;
  for (int i = 0; i < 50; ++i) {
    host.Step();
    most = std::max(most, TiltDegrees(p.bob));
  }
  // The peak must pass twice the 5 degree limit, which a hard limit would not allow. The later
  // bound of 7 leaves two degrees of slack.
  EXPECT_GT(most, 10.0f);  // beyond the limit, held by the spring
  host.StepSeconds(6);
  EXPECT_LT(TiltDegrees(p.bob), 7.0f);  // back inside, its swing damped
}

TEST(CharacterJoint, StiffSpringsStayStable) {
  Host host(0.02f);
  Pendulum p = Hang(host, 0.4f, 6000, 0.4f);
  p.rb->AddForce({3, 0, 2}, engine::ForceMode::VelocityChange);
  p.rb->SetAngularVelocity({0, 5, 0});
  host.StepSeconds(3);
  EXPECT_LT(TiltDegrees(p.bob), 5.0f);
  // A spring too stiff for the step would feed energy into the body, which may show as spin even
  // while the tilt happens to be small, so both are checked.
  EXPECT_LT(glm::length(p.rb->angularVelocity()), 3.0f);
}

TEST(CharacterJoint, ProjectionSnapsADriftedBodyBack) {
  for (bool projection : {true, false}) {
    Host host(0.02f);
    Pendulum p = Hang(host, 30, 0);
    p.rb->SetUseGravity(false);
    p.joint->enableProjection = projection;
    // Hang has already stepped with the joint's earlier settings, so the changed flag is handed
    // over with Apply before the body is moved two metres off its anchor.
    p.joint->Apply();
    host.Step();
    p.bob->transform().SetPosition({2, 5, 0});
    host.Step();
    const float gap = glm::distance(p.bob->transform().position(), Vec3(0, 5, 0));
    if (projection)
      EXPECT_LE(gap, 0.1f + 1e-3f);
    else
      EXPECT_GT(gap, 0.5f);
  }
}

TEST(CharacterJoint, HangsOneBodyFromAnother) {
  Host host(0.02f);
  Rigidbody *carrier = nullptr, *rider = nullptr;
  host.Build([&] {
    carrier = Box("Carrier", {0, 0, 0}, {1, 1, 1}, 100)->GetComponent<Rigidbody>();
    carrier->SetUseGravity(false);
    GameObject* r = Box("Rider", {0, 0, 0}, {1, 0.5f, 1}, 10);
    rider = r->GetComponent<Rigidbody>();
    rider->SetUseGravity(false);
    r->AddComponent<CharacterJoint>()->connectedBody = carrier;
  });
  host.Step();
  carrier->SetVelocity({5, 0, 0});
  host.StepSeconds(1);
  EXPECT_NEAR(rider->transform().position().x, carrier->transform().position().x, 0.05f);
  // The moving carrier shares its momentum with the rider: 100 * 5 / 110 is about 4.5 m/s, so both
  // should be well past 3 m after one second.
  EXPECT_GT(carrier->transform().position().x, 3.0f);
}

}  // namespace
