#include "engine/render/gl/EffectGeometry.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

EffectVertex Vertex(Vec3 p, float u, float v, const Color& c, float alpha) {
  return {{p.x, p.y, p.z}, {u, v}, {c.r, c.g, c.b, alpha}};
}

Vec3 SideOf(Vec3 along, Vec3 toEye) {
  Vec3 side = glm::cross(along, toEye);
  if (glm::length(side) < 1e-6f) side = glm::cross(along, kUp);
  if (glm::length(side) < 1e-6f) side = kRight;
  return glm::normalize(side);
}

}  // namespace

void EffectGeometry::BuildTrails(const std::vector<const TrailRenderer*>& trails, Vec3 eye,
                                 double now) {
  trails_.clear();
  for (const TrailRenderer* t : trails)
    if (t && t->points().size() >= 2) AddTrail(*t, eye, now);
}

void EffectGeometry::AddTrail(const TrailRenderer& trail, Vec3 eye, double now) {
  const auto& points = trail.points();
  const size_t n = points.size();
  std::vector<EffectVertex>& edge = edge_;  // two per point: left, right
  edge.clear();
  for (size_t i = 0; i < n; ++i) {
    const Vec3 p = points[i].position;
    const Vec3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const float age = trail.time > 0 ? static_cast<float>((now - points[i].time) / trail.time) : 0;
    const float t = std::clamp(age, 0.0f, 1.0f);
    const float halfWidth = (trail.startWidth + (trail.endWidth - trail.startWidth) * t) * 0.5f;
    const Vec3 side = SideOf(along, eye - p) * halfWidth;
    const float alpha = trail.color.a * (1 - t);
    edge.push_back(Vertex(p - side, 0, -1, trail.color, alpha));
    edge.push_back(Vertex(p + side, 0, 1, trail.color, alpha));
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const EffectVertex& a = edge[i * 2];
    const EffectVertex& b = edge[i * 2 + 1];
    const EffectVertex& c = edge[i * 2 + 2];
    const EffectVertex& d = edge[i * 2 + 3];
    trails_.insert(trails_.end(), {a, b, d, a, d, c});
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
