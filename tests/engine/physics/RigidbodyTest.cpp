/*
 * Checks the rigidbody's motion against hand-worked formulas: falling and resting, drag, the force
 * modes, spin, teleports, kinematic switching, the centre of mass and explosions. Each test builds
 * its own host, usually turns gravity off so that a single effect remains, and reads velocity or
 * position after a known number of steps. Several tests step once before pushing, so the push acts
 * on a body that is already being simulated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace physicstest;
using engine::ForceMode;
using engine::Host;
using engine::Rigidbody;

// The expected values for drag and for the force modes are worked out from this step, so they
// follow if it changes.
constexpr float kStep = 0.02f;

TEST(Rigidbody, FallsOntoTheGroundAndRestsOnIt) {
  Host host(kStep);
  GameObject* box = nullptr;
  host.Build([&] {
    Ground();
    box = Box("Box", {0, 3, 0}, {1, 1, 1});
  });
  host.StepSeconds(0.5f);
  // Half a second of free fall covers about 1.23 m, so the box should be near 1.77, below the
  // bound of 2.1.
  EXPECT_LT(box->transform().position().y, 3.0f - 0.9f);  // falling freely: about g t^2 / 2
  host.StepSeconds(3);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(box->GetComponent<Rigidbody>()->velocity()), 0.05f);
}

TEST(Rigidbody, WithoutGravityItKeepsStill) {
  Host host(kStep);
  GameObject* box = nullptr;
  host.Build([&] {
    box = Box("Box", {0, 3, 0}, {1, 1, 1});
    box->GetComponent<Rigidbody>()->SetUseGravity(false);
  });
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(box->transform().position().y, 3.0f);
}

TEST(Rigidbody, DragSlowsByOneOverOnePlusDragTimesStep) {
  Host host(kStep);
  Rigidbody* rb = nullptr;
  host.Build([&] {
    rb = Box("Box", {0, 3, 0}, {1, 1, 1})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(2);
    rb->SetVelocity({10, 0, 0});
  });
  host.Step(50);  // 50 fixed steps
  // Drag is applied once per step as a division by 1.04, which leaves about 1.407 after 50 steps.
  // Smooth exponential decay would give 1.353, just outside the tolerance, so the per-step form
  // matters here.
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / (1 + 2 * kStep), 50), 0.05f);
}

TEST(Rigidbody, ForceModesChangeVelocityAsTheyShould) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step of a push of 10 on a body of mass 2
  };
  // Force and Acceleration are spread over time and so scale with the step, while Impulse and
  // VelocityChange act in full. Force and Impulse are divided by the mass. In order the results
  // are 0.1, 0.2, 5 and 10.
  for (const Case& c :
       {Case{ForceMode::Force, 10 / 2.0f * kStep}, Case{ForceMode::Acceleration, 10 * kStep},
        Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
    Host host(kStep);
    Rigidbody* rb = nullptr;
    host.Build([&] {
      rb = Box("Box", {0, 3, 0}, {1, 1, 1}, 2)->GetComponent<Rigidbody>();
      rb->SetUseGravity(false);
    });
    host.Step();
    rb->AddForce({10, 0, 0}, c.mode);
    host.Step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST(Rigidbody, ForceOffTheCentreSpinsTheBody) {
  Host host(kStep);
  Rigidbody* rb = nullptr;
  host.Build([&] {
    rb = Box("Box", {0, 3, 0}, {1, 1, 1})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
  });
  host.Step();
  // The push along z acts 0.5 m to the side of the centre, which gives an angular impulse of size
  // 5 about y. It takes nothing from the straight motion: a mass of 1 still gains the full 10 m/s.
  rb->AddForceAtPosition({0, 0, 10}, {0.5f, 3, 0}, ForceMode::Impulse);
  host.Step();
  EXPECT_GT(std::abs(rb->angularVelocity().y), 1.0f);
  EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-3f);
}

TEST(Rigidbody, MovingTheObjectTeleportsTheBody) {
  Host host(kStep);
  GameObject* box = nullptr;
  host.Build([&] {
    Ground();
    box = Box("Box", {0, 0.5f, 0}, {1, 1, 1});
  });
  host.StepSeconds(0.5f);
  // The new place is still over the slab, which reaches 50 m each way, so the box must rest there
  // as before and not be pulled back by the simulation.
  box->transform().SetPosition({20, 0.5f, 5});
  host.StepSeconds(0.5f);
  EXPECT_NEAR(box->transform().position().x, 20, 1e-3f);
  EXPECT_NEAR(box->transform().position().z, 5, 1e-3f);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
}

TEST(Rigidbody, KinematicBodiesFollowTheirObjectAndSwitchBackToFalling) {
  Host host(kStep);
  GameObject* box = nullptr;
  host.Build([&] {
    box = Box("Box", {0, 5, 0}, {1, 1, 1});
    box->GetComponent<Rigidbody>()->SetIsKinematic(true);
  });
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(box->transform().position().y, 5.0f);
  box->GetComponent<Rigidbody>()->SetIsKinematic(false);
  host.StepSeconds(0.5f);
  // Once it is no longer kinematic, the body falls about 1.23 m in half a second, from 5 to
  // roughly 3.8.
  EXPECT_LT(box->transform().position().y, 4.0f);
}

TEST(Rigidbody, CentreOfMassIsTheCollidersCentreUntilSet) {
  Host host(kStep);
  Rigidbody* rb = nullptr;
  host.Build([&] {
    GameObject* o = GameObject::Create("Body");
    rb = o->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    GameObject* part = GameObject::Create("Part", o);
    part->transform().SetLocalPosition({0, 2, 0});
    part->AddComponent<engine::BoxCollider>();
  });
  host.Step(2);
  // The parent has no collider, so its centre of mass comes wholly from the child box two metres
  // up.
  EXPECT_NEAR(rb->centerOfMass().y, 2.0f, 1e-5f);
  rb->SetCenterOfMass({0, -5, 0});
  EXPECT_NEAR(rb->centerOfMass().y, -5.0f, 1e-5f);
  // The body stands unrotated at the origin, so its local and world centres are the same point.
  // Both are read without a step after the change.
  EXPECT_NEAR(rb->worldCenterOfMass().y, -5.0f, 1e-5f);
  host.Step(5);
  EXPECT_NEAR(rb->transform().position().y, 0.0f, 1e-4f);  // moving the centre moves nothing
}

TEST(Rigidbody, LowCentreOfMassRightsAnOverturnedBody) {
  Host host(kStep);
  GameObject* box = nullptr;
  host.Build([&] {
    Ground();
    box = Box("Box", {0, 0.3f, 0}, {2, 0.5f, 3}, 10);
    box->transform().SetRotation(engine::AngleAxis(150, {0, 0, 1}));
    // Turned by 150 degrees, the box has this centre about 4.3 m above it. Gravity brings the
    // centre down and so turns the box upright; an up.y over 0.95 means it ends within about 18
    // degrees of level.
    box->GetComponent<Rigidbody>()->SetCenterOfMass({0, -5, 0});
  });
  host.StepSeconds(6);
  EXPECT_GT(box->transform().up().y, 0.95f);
}

TEST(Rigidbody, ExplosionPushesAwayAndFadesWithDistance) {
  Host host(kStep);
  Rigidbody *near = nullptr, *far = nullptr, *outside = nullptr;
  host.Build([&] {
    near = Box("Near", {2, 0, 0}, {1, 1, 1})->GetComponent<Rigidbody>();
    far = Box("Far", {0, 0, -6}, {1, 1, 1})->GetComponent<Rigidbody>();
    outside = Box("Outside", {0, 0, 12}, {1, 1, 1})->GetComponent<Rigidbody>();
    for (Rigidbody* rb : {near, far, outside}) rb->SetUseGravity(false);
  });
  host.Step();
  for (Rigidbody* rb : {near, far, outside})
    rb->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  host.Step();
  // The push fades linearly with the distance to the body's centre: 2 of 10 metres leaves 80 and 6
  // leaves 40, directed away from the blast. With mass 1 these are also the speeds.
  EXPECT_NEAR(near->velocity().x, 100 * (1 - 2 / 10.0f), 1e-3f);
  EXPECT_NEAR(far->velocity().z, -100 * (1 - 6 / 10.0f), 1e-3f);
  // At 12 m the body is beyond the radius of 10, so it must get exactly nothing, not a negative
  // push from the same formula.
  EXPECT_EQ(outside->velocity(), Vec3(0));
}

}  // namespace
