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

void EffectGeometry::BuildParticles(const std::vector<const ParticleSystem*>& systems,
                                    Vec3 cameraRight, Vec3 cameraUp) {
  size_t count = 0;
  for (const ParticleSystem* s : systems)
    if (s) count += s->particles().size();
  // Written in place: a snowfall is thousands of sprites a frame.
  particles_.resize(count * 6);
  EffectVertex* out = particles_.data();
  for (const ParticleSystem* s : systems) {
    if (!s) continue;
    for (const Particle& p : s->particles()) {
      const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
      const float alpha = p.color.a * (1 - life);
      const Vec3 r = cameraRight * (p.size * 0.5f), u = cameraUp * (p.size * 0.5f);
      const EffectVertex a = Vertex(p.position - r - u, -1, -1, p.color, alpha);
      const EffectVertex b = Vertex(p.position + r - u, 1, -1, p.color, alpha);
      const EffectVertex c = Vertex(p.position + r + u, 1, 1, p.color, alpha);
      const EffectVertex d = Vertex(p.position - r + u, -1, 1, p.color, alpha);
      out[0] = a;
      out[1] = b;
      out[2] = c;
      out[3] = a;
      out[4] = c;
      out[5] = d;
      out += 6;
    }
  }
}

}  // namespace engine
