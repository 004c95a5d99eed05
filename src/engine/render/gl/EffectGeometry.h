#pragma once
// What the frame's trails and particles are drawn with, facing the camera. A trail is a
// ribbon through its points, startWidth wide at the newest point narrowing (or widening) to
// endWidth at the oldest, and fading out with age: triangles made here. A particle is a round
// soft sprite that fades over its lifetime: drawn one point per particle straight from
// its system's own storage (the GPU turns each into a square facing the camera), so here
// the systems' particle lists are only noted. GlEffectsPass draws them.
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

class TrailRenderer;

struct EffectVertex {
  float position[3];
  float local[2];  // across the ribbon in y (-1..1)
  float color[4];
};

// A run of particles as their system keeps them, drawn as they are.
struct ParticleSpan {
  const Particle* first = nullptr;
  size_t count = 0;
};

class EffectGeometry {
 public:
  // `now` is the game clock the trail points were stamped with.
  void BuildTrails(const std::vector<const TrailRenderer*>& trails, Vec3 eye, double now);
  void BuildParticles(const std::vector<const ParticleSystem*>& systems);

  const std::vector<EffectVertex>& trails() const { return trails_; }
  const std::vector<ParticleSpan>& particles() const { return particles_; }
  size_t particleCount() const { return particleCount_; }

 private:
  void AddTrail(const TrailRenderer& trail, Vec3 eye, double now);

  std::vector<EffectVertex> trails_;
  std::vector<ParticleSpan> particles_;
  size_t particleCount_ = 0;
  std::vector<EffectVertex> edge_;  // of the trail being built
};

}  // namespace engine
