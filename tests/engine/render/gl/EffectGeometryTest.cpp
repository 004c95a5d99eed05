// The ribbons and sprites the renderer draws for trails and particles. No OpenGL needed.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/EffectGeometry.h"

using namespace engine;

namespace {

TEST(EffectGeometry, ATrailsRibbonIsMadeAgainOnlyWhenItsPointsOrLooksChange) {
  Host host(0.1f);
  GameObject* car = GameObject::Create("Car");
  auto* trail = car->AddComponent<TrailRenderer>();
  trail->time = 1;
  trail->startWidth = 1;
  trail->endWidth = 0.2f;
  for (int i = 0; i < 4; ++i) {
    car->transform().SetPosition({0, 0, static_cast<float>(i)});
    host.Step();
  }
  EffectGeometry g;
  g.BuildTrails({trail});
  const auto& v = g.trails();
  ASSERT_EQ(v.size(), (trail->points().size() - 1) * 6);
  // Each segment is a, b (older edge) and d, c (newer edge): a, b, d, a, d, c.
  EXPECT_EQ(v[0].side, -1);
  EXPECT_EQ(v[1].side, 1);
  EXPECT_EQ(v[0].position[2], v[1].position[2]);
  EXPECT_GT(v[0].along[2], 0) << "along the way the car went";
  EXPECT_FLOAT_EQ(v[0].time, 0) << "times count from the oldest point";
  EXPECT_FLOAT_EQ(v.back().time,
                  static_cast<float>(trail->points().back().time - g.trailTimeBase()));
  EXPECT_EQ(v[0].widths[1], 0.2f);

  const unsigned long made = g.trailsRevision();
  host.Step();  // standing still: no new point
  g.BuildTrails({trail});
  EXPECT_EQ(g.trailsRevision(), made);
  car->transform().SetPosition({0, 0, 9});
  host.Step();
  g.BuildTrails({trail});
  EXPECT_NE(g.trailsRevision(), made) << "a new point";
  const unsigned long moved = g.trailsRevision();
  trail->startWidth = 2;
  g.BuildTrails({trail});
  EXPECT_NE(g.trailsRevision(), moved) << "a new width";
  g.BuildTrails({});
  EXPECT_TRUE(g.trails().empty());
}

// Particles are drawn as their systems keep them: nothing is copied or worked out per particle.
TEST(EffectGeometry, ParticlesAreTakenStraightFromTheirSystems) {
  Host host(0.1f);
  auto make = [](int count) {
    ParticleSystem* ps = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->Emit(count);
    return ps;
  };
  ParticleSystem* a = make(3);
  ParticleSystem* none = make(0);
  ParticleSystem* b = make(5);
  EffectGeometry g;
  g.BuildParticles({a, none, nullptr, b});
  ASSERT_EQ(g.particles().size(), 2u) << "systems with nothing in flight are left out";
  EXPECT_EQ(g.particles()[0].first, a->particles().data());
  EXPECT_EQ(g.particles()[0].count, 3u);
  EXPECT_EQ(g.particles()[1].first, b->particles().data());
  EXPECT_EQ(g.particleCount(), 8u);
  g.BuildParticles({});
  EXPECT_EQ(g.particleCount(), 0u);
}

}  // namespace
