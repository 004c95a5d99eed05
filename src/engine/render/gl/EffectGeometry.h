#pragma once
// What the frame's trails and particles are drawn with, facing the camera. A trail is a
// ribbon through its points, startWidth wide at the newest point narrowing (or widening) to
// endWidth at the oldest, and fading out with age: triangles made here from the points, with
// what the GPU needs to turn them towards the eye and age them, so they are made again only
// when a trail's points or looks change. A particle is a round
// soft sprite that fades over its lifetime: drawn one point per particle straight from
// its system's own storage (the GPU turns each into a square facing the camera), so here
// the systems' particle lists are only noted. GlEffectsPass draws them.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

class TrailRenderer;

// A corner of a trail's ribbon: a point of the trail, pushed sideways by the GPU.
struct TrailVertex {
  float position[3];
  float along[3];   // the trail's direction at the point
  float time;       // when the point was laid, in seconds after EffectGeometry::trailTimeBase()
  float side;       // -1 or 1: which edge of the ribbon
  float widths[2];  // the trail's startWidth and endWidth
  float life;       // the trail's time
  float color[4];
};

// A run of particles as their system keeps them, drawn as they are.
struct ParticleSpan {
  const Particle* first = nullptr;
  size_t count = 0;
};

class EffectGeometry {
 public:
  // Makes the ribbons again when the trails, their points or their looks changed.
  void BuildTrails(const std::vector<const TrailRenderer*>& trails);
  void BuildParticles(const std::vector<const ParticleSystem*>& systems);

  const std::vector<TrailVertex>& trails() const { return trails_; }
  // Rises whenever trails() changes.
  unsigned long trailsRevision() const { return trailsRevision_; }
  // The game clock that TrailVertex::time counts from.
  double trailTimeBase() const { return trailTimeBase_; }
  const std::vector<ParticleSpan>& particles() const { return particles_; }
  size_t particleCount() const { return particleCount_; }

 private:
  // What a ribbon was made from: made again when any of it differs.
  struct TrailKey {
    const TrailRenderer* trail;
    unsigned long revision;
    float time, startWidth, endWidth;
    Color color;
    friend bool operator==(const TrailKey&, const TrailKey&) = default;
  };
  void AddTrail(const TrailRenderer& trail);

  std::vector<TrailVertex> trails_;
  std::vector<TrailKey> trailKeys_, madeFrom_;
  unsigned long trailsRevision_ = 0;
  double trailTimeBase_ = 0;
  std::vector<ParticleSpan> particles_;
  size_t particleCount_ = 0;
  std::vector<TrailVertex> edge_;  // of the trail being built
};

}  // namespace engine
