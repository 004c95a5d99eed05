/*
 * Steps particles either from Update on the game clock or from Simulate on its caller's time;
 * driven_ decides which. Both end in Advance, which ages and moves the living particles, drops the
 * expired ones and then emits new ones through Emit. Play restarts the clock and the emission debt
 * but leaves living particles alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::SeedOnce() {
  if (seeded_) return;
  const uint32_t seed = Random::StreamSeed(randomSeed) % 2147483646u;
  // The remainder is 0 to 2147483645, so adding one gives 1 to 2147483646, exactly the valid
  // states of minstd_rand.
  random_.seed(seed + 1);  // the generator cannot start at zero
  seeded_ = true;
}

void ParticleSystem::Play() {
  SeedOnce();
  playing_ = true;
  driven_ = false;
  playTime_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

float ParticleSystem::Random01() {
  return static_cast<float>(random_() - std::minstd_rand::min()) /
         static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

Vec3 ParticleSystem::RandomDirection() {
  // Uniform over the spherical cap of half-angle spreadAngle around local +z.
  const float cosMax = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * kDeg2Rad);
  // Equal steps in z cover equal areas of a sphere, so a uniform z gives uniform directions. An
  // angle of 180 gives z from -1 to 1; an angle of 0 gives z = 1, straight ahead.
  const float z = 1 - Random01() * (1 - cosMax);
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  const float turn = Random01() * 6.2831853f;
  return transform().rotation() * Vec3{ring * std::cos(turn), ring * std::sin(turn), z};
}

void ParticleSystem::Emit(int count) {
  SeedOnce();
  const Vec3 origin = tracksMotion ? transform().position() : Vec3{0, 0, 0};
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back({origin, tracksMotion ? RandomDirection() * startSpeed : Vec3{0, 0, 0}, 0,
                          lifetime, startSize, startColor});
}

void ParticleSystem::Update() {
  if (!driven_) Advance(Time::deltaTime);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  if (restart) {
    Clear();
    Play();
  }
  driven_ = true;
  Advance(seconds);
  if (!withChildren) return;
  for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (child != this) {
      if (restart) {
        child->Clear();
        child->Play();
      }
      // Children are advanced directly, not through Simulate, so no child starts another walk over
      // its own children.
      child->driven_ = true;
      child->Advance(seconds);
    }
}

void ParticleSystem::Advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    if (!tracksMotion) continue;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, which frees room under maxParticles, and new ones start
  // at age 0 without being aged this frame.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // Emit only for the part of this frame that lies inside the duration.
  float span = dt;
  // With duration 5, playTime_ 4.9 and dt 0.25, only 0.1 seconds emit.
  if (!loop) span = std::clamp(duration - playTime_, 0.0f, dt);
  playTime_ += dt;
  emitDebt_ += emissionRate * span;
  // The fraction carries over: at rate 10 and dt 0.016 the debt grows by 0.16, so the seventh
  // frame reaches 1.12, emits one and keeps 0.12. Particles refused by maxParticles are not owed
  // later.
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (!loop && playTime_ >= duration) playing_ = false;
}

}  // namespace engine
