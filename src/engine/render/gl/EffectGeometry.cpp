/*
 * Turns trail points into ribbon triangles and notes where each particle system keeps its
 * particles. BuildTrails first writes down what the ribbons depend on and compares it with what
 * the present ones were made from; just on a difference does it run AddTrail for each trail and
 * raise the revision. The particle side copies no particles, so its spans hold only while the
 * systems' lists stay unmoved.
 */
#include "engine/render/gl/EffectGeometry.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void EffectGeometry::BuildTrails(const std::vector<const TrailRenderer*>& trails) {
  trailKeys_.clear();
  for (const TrailRenderer* t : trails)
    if (t && t->points().size() >= 2)
      trailKeys_.push_back({t, t->revision(), t->time, t->startWidth, t->endWidth, t->color});
  // An unchanged list keeps the vertices and the revision, which lets GlEffectsPass::DrawTrails
  // skip its upload.
  if (trailKeys_ == madeFrom_) return;
  madeFrom_.swap(trailKeys_);
  trails_.clear();
  // Subtracting a base in double before narrowing to float keeps fine time steps once the game
  // clock is large. Points older than this base get negative times.
  trailTimeBase_ = madeFrom_.empty() ? 0 : madeFrom_.front().trail->points().front().time;
  for (const TrailKey& k : madeFrom_) AddTrail(*k.trail);
  ++trailsRevision_;
}

void EffectGeometry::AddTrail(const TrailRenderer& trail) {
  const auto& points = trail.points();
  const size_t n = points.size();
  std::vector<TrailVertex>& edge = edge_;  // two per point: left, right
  edge.clear();
  const Color& c = trail.color;
  for (size_t i = 0; i < n; ++i) {
    const Vec3 p = points[i].position;
    // The direction runs from the previous point to the next, and one-sided at the ends: points at
    // x = 0, 1, 3 give 1, 3, 2.
    const Vec3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const auto time = static_cast<float>(points[i].time - trailTimeBase_);
    for (float side : {-1.0f, 1.0f})
      edge.push_back({{p.x, p.y, p.z},
                      {along.x, along.y, along.z},
                      time,
                      side,
                      {trail.startWidth, trail.endWidth},
                      trail.time,
                      {c.r, c.g, c.b, c.a}});
  }
  // Each pair of neighbouring points makes two triangles, so 3 points give 6 edge vertices and 12
  // ribbon vertices.
  for (size_t i = 0; i + 1 < n; ++i) {
    const TrailVertex& a = edge[i * 2];
    const TrailVertex& b = edge[i * 2 + 1];
    const TrailVertex& c2 = edge[i * 2 + 2];
    const TrailVertex& d = edge[i * 2 + 3];
    trails_.insert(trails_.end(), {a, b, d, a, d, c2});
  }
}

void EffectGeometry::BuildParticles(const std::vector<const ParticleSystem*>& systems) {
  particles_.clear();
  particleCount_ = 0;
  for (const ParticleSystem* s : systems)
    if (s && !s->particles().empty()) {
      particles_.push_back({s->particles().data(), s->particles().size()});
      particleCount_ += s->particles().size();
    }
}

}  // namespace engine
