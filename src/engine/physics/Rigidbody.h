#pragma once
// A simulated body. Its colliders (on its object and below it) form one compound shape.
// Drag slows it as v *= 1 / (1 + drag * dt) per step. Forces added between steps act in
// the next step. The object's transform and the body stay in step: moving the object
// teleports the body at the next step, and the step writes the body's placement back.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
class BodyBuilder;
}  // namespace physics_detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode {
  Discrete,
  Continuous,
  ContinuousDynamic,
  ContinuousSpeculative
};

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);
  float maxAngularVelocity = 7;  // radians per second

  // Centre of mass in the object's space: computed from the colliders until set.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(Vec3 local);
  void ResetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(Vec3 w);
  Vec3 GetPointVelocity(Vec3 worldPoint) const;

  // The body's placement (its object's); setting it teleports both.
  Vec3 position() const;
  Quat rotation() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // A push away from `position` that fades linearly to nothing at `radius` (0: no fade)
  // from the centre of mass. upwardsModifier lowers the explosion's centre, lifting bodies.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class physics_detail::BodyBuilder;
  void ApplyImpulse(Vec3 impulse, const Vec3* worldPoint);
  void ApplyForce(Vec3 force, const Vec3* worldPoint);

  physics_detail::BodyRecord* record_ = nullptr;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  bool comSet_ = false;
  Vec3 com_{0, 0, 0};
  // Until the body exists: what was asked of it.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 pendingForce_{0, 0, 0};
  Vec3 pendingTorque_{0, 0, 0};
};

}  // namespace engine
