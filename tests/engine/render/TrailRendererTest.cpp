/*
 * Runs trails and particle systems frame by frame and checks what is left alive and how old it is.
 * Each Host is made with a step of 0.1 s, so counts of frames stand for ages: six steps are 0.6 s.
 * Nothing is drawn; the tests read the points and particles directly.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/host/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

TEST(TrailRenderer, KeepsOnlyPointsYoungerThanItsTime) {
  Host host(0.1f);
  GameObject* car = GameObject::Create("Car");
  auto* trail = car->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 20; ++i) {
    car->transform().SetPosition({0, 0, static_cast<float>(i)});
    host.Step();
  }
  // Points laid at t = 1.6 .. 2.0 remain at t = 2.0 (the frames of 0.1 s each).
  ASSERT_FALSE(trail->points().empty());
  EXPECT_LE(trail->points().size(), 6u);
  // Five or six are allowed because a point laid at t = 1.5 is just 0.5 s old, and rounding
  // decides whether it stays.
  EXPECT_GE(trail->points().size(), 5u);
  for (const TrailPoint& p : trail->points()) EXPECT_LE(2.0 - p.time, 0.5 + 1e-6);
  EXPECT_EQ(trail->points().back().position, Vec3(0, 0, 19));

  trail->emitting = false;
  // Six frames are 0.6 s, longer than the trail's 0.5 s, so even the newest point has aged out.
  host.Step(6);
  EXPECT_TRUE(trail->points().empty());
}

TEST(TrailRenderer, StandingStillAddsNoPoints) {
  Host host(0.1f);
  auto* trail = GameObject::Create("Car")->AddComponent<TrailRenderer>();
  host.Step(5);
  EXPECT_EQ(trail->points().size(), 1u);
}

TEST(ParticleSystem, BurstOfAFixedDurationEmitsItsRateThenDiesOut) {
  Host host(0.1f);
  ParticleSystem* ps = nullptr;
  host.Build([&] {
    ps = GameObject::Create("Confetti")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->emissionRate = 20;
    ps->lifetime = 0.5f;
    ps->gravity = {0, -10, 0};
    ps->spreadAngle = 0;
  });
  // Ten frames use up the duration of 1 s, so emission has ended, while particles born in the last
  // 0.5 s are still in flight.
  host.Step(10);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_LE(ps->particleCount(), 20);
  for (const Particle& p : ps->particles()) {
    EXPECT_NEAR(p.velocity.y, -10 * p.age, 1e-4f);  // thrown straight forward, falling since
    EXPECT_NEAR(p.velocity.z, 5, 1e-4f);
  }
  host.Step(6);
  EXPECT_FALSE(ps->IsAlive());
}

// A run that never draws keeps the particles' number and ages alike, frame for frame.
TEST(ParticleSystem, WithoutMotionItLivesAndCountsTheSame) {
  auto run = [](bool motion) {
    ParticleSystem::tracksMotion = motion;
    Host host(0.1f);
    ParticleSystem* ps = nullptr;
    host.Build([&] {
      ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
      ps->loop = false;
      ps->duration = 1.2f;
      ps->emissionRate = 15;
      ps->lifetime = 0.7f;
    });
    std::vector<std::pair<int, bool>> seen;
    // 25 frames are 2.5 s, past the 1.2 + 0.7 = 1.9 s after which the last particle is gone, so
    // the dying out is compared too.
    for (int i = 0; i < 25; ++i) {
      host.Step();
      seen.emplace_back(ps->particleCount(), ps->IsAlive());
    }
    // The flag is static and outlives the Host, so it is put back for the tests that follow.
    ParticleSystem::tracksMotion = true;
    return seen;
  };
  EXPECT_EQ(run(false), run(true));
}

}  // namespace
