#pragma once
// Triangles for the frame's trails and particles, facing the camera. A trail is a ribbon
// through its points, startWidth wide at the newest point narrowing (or widening) to
// endWidth at the oldest, and fading out with age; a particle is a round soft sprite that
// fades over its lifetime. Builds vertices only; GlEffectsPass draws them.
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

struct EffectVertex {
  float position[3];
  float local[2];  // across the ribbon in y (-1..1); the sprite's own square for particles
  float color[4];
};

class EffectGeometry {
 public:
  // `now` is the game clock the trail points were stamped with.
  void BuildTrails(const std::vector<const TrailRenderer*>& trails, Vec3 eye, double now);
  void BuildParticles(const std::vector<const ParticleSystem*>& systems, Vec3 cameraRight,
                      Vec3 cameraUp);

  const std::vector<EffectVertex>& trails() const { return trails_; }
  const std::vector<EffectVertex>& particles() const { return particles_; }

 private:
  void AddTrail(const TrailRenderer& trail, Vec3 eye, double now);

  std::vector<EffectVertex> trails_;
  std::vector<EffectVertex> particles_;
  std::vector<EffectVertex> edge_;  // of the trail being built
};

}  // namespace engine
