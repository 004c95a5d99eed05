/*
 * Stores a new centre or size and calls ShapeChanged, but not when the value is unchanged.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(Vec3 c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(Vec3 s) {
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

}  // namespace engine
