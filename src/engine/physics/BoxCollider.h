#pragma once
// A box of `size` centred at `center` in the object's space; scaled with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Kind kind() const override { return Kind::Box; }
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 c);
  Vec3 size() const { return size_; }
  void SetSize(Vec3 s);

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
