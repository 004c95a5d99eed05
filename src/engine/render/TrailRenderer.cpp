/*
 * Ages and extends the trail in LateUpdate. New points go to the back, so the oldest are at the
 * front and expiry stops at the first one still young enough.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  const double now = Time::time;
  const size_t before = points_.size();
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  if (points_.size() != before) Changed();
  // Comes after the expiry, so a trail that stopped emitting still runs out.
  if (!emitting) return;
  const Vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
    Changed();
  }
}

}  // namespace engine
