#pragma once
// Base of the shapes that take part in physics. A collider on an object with a Rigidbody, or
// below one in the hierarchy (with no other Rigidbody in between), is a part of that body;
// every other collider is static. A trigger does not push: it reports Enter / Stay / Exit
// with the colliders it overlaps, as long as one of the two belongs to a rigid body.
// Changes to size, centre, trigger flag or mesh take effect at the next physics step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/TransformStamp.h"
#include "engine/render/Bounds.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderRecord;
}

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Mesh };
  virtual Kind kind() const = 0;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The collider's own material; null means the default one (friction 0.6, no bounce).
  const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<PhysicMaterial> m) { material_ = std::move(m); }
  const PhysicMaterial& effectiveMaterial() const;

  // The rigid body this collider is a part of, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider as the physics world last placed it.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The size changed: rebuild the shape at the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  physics_detail::ColliderRecord* record_ = nullptr;
  physics_detail::TransformStamp stamp_;  // its placement when the world last looked
  std::shared_ptr<PhysicMaterial> material_;
  bool isTrigger_ = false;
};

}  // namespace engine
