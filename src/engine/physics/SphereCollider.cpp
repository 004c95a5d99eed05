/*
 * Stores the ball's centre and radius, and calls ShapeChanged only when a value differs.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(Vec3 c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

}  // namespace engine
