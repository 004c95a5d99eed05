#pragma once
// A ball of `radius` centred at `center` in the object's space; its radius grows with the
// largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Kind kind() const override { return Kind::Sphere; }
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace engine
