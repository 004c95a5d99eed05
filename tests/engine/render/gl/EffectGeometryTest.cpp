// The ribbons and sprites the renderer draws for trails and particles. No OpenGL needed.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/EffectGeometry.h"

using namespace engine;

namespace {

Vec3 At(const EffectVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

TEST(EffectGeometry, TrailNarrowsAndFadesTowardsItsOldestPoint) {
  Host host(0.1f);
  GameObject* car = GameObject::Create("Car");
  auto* trail = car->AddComponent<TrailRenderer>();
  trail->time = 1;
  trail->startWidth = 1;
  trail->endWidth = 0.2f;
  trail->color = Color{1, 1, 1, 0.8f};
  for (int i = 0; i < 8; ++i) {
    car->transform().SetPosition({0, 0, static_cast<float>(i)});
    host.Step();
  }
  EffectGeometry g;
  g.BuildTrails({trail}, {0, 20, 3}, Time::time);  // seen from above
  const auto& v = g.trails();
  ASSERT_EQ(v.size(), (trail->points().size() - 1) * 6);
  // Each segment is a, b (older edge) and d, c (newer edge): a, b, d, a, d, c.
  const auto& oldest = v.front();
  const auto& oldestOther = v[1];
  const auto& newest = v[v.size() - 2];
  const auto& newestOther = v.back();
  const float oldAge = static_cast<float>(Time::time - trail->points().front().time);
  EXPECT_NEAR(glm::distance(At(oldest), At(oldestOther)), 1 + (0.2f - 1) * oldAge, 1e-3f);
  EXPECT_NEAR(glm::distance(At(newest), At(newestOther)), 1, 1e-3f);
  EXPECT_NEAR(newest.color[3], 0.8f, 1e-4f);
  EXPECT_LT(oldest.color[3], newest.color[3]);
  EXPECT_NEAR(At(oldest).y, 0, 1e-4f) << "seen from above the ribbon lies flat";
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
