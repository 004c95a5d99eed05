#pragma once
// The engine's physics: one Bullet world per engine, reached as engine.Get<PhysicsWorld>().
// Each fixed step (after FixedUpdate of every component) it
//   1. builds what was added or changed (bodies, shapes, joints),
//   2. teleports bodies whose objects were moved (static colliders and triggers that moved
//      are taken over at the end of each frame),
//   3. steps Bullet by the fixed step,
//   4. writes the bodies' placements back to their objects,
//   5. sends trigger Enter / Stay / Exit and contact Enter events per pair of colliders.
// Friction and bounciness of two touching materials are combined by their combine rules
// (the mean, by default) through Bullet's contact-added callback.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TransformStamp.h"

class btDiscreteDynamicsWorld;
class btCollisionConfiguration;
class btCollisionDispatcher;
struct btCollisionAlgorithmCreateFunc;
class btBroadphaseInterface;
class btConstraintSolver;

namespace engine {

class Collider;
class Rigidbody;
class CharacterJoint;
class ContactTracker;
class Transform;
namespace physics_detail {
struct ColliderRecord;
struct BodyRecord;
struct JointRecord;
}  // namespace physics_detail

class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of Engine::current(), created on first use; null without an engine.
  static PhysicsWorld* current();

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g);
  float defaultContactOffset() const { return contactOffset_; }
  void SetDefaultContactOffset(float offset);
  bool queriesHitTriggers = false;

  void PhysicsStep(float dt) override;
  void EndFrame() override;
  // Builds what was added or changed since the last step, without stepping.
  void Flush();
  int stepCount() const { return steps_; }

  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, bool hitTriggers,
               RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                     bool hitTriggers);

  // Called by the components.
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* rb);
  void Unregister(Rigidbody* rb);
  void Register(CharacterJoint* j);
  void Unregister(CharacterJoint* j);
  void ShapeChanged(Collider* c);
  void StructureChanged() { structureDirty_ = true; }
  void BodyChanged(Rigidbody* rb);  // mass, kinematic, gravity, centre of mass …
  void JointChanged(CharacterJoint* j);

  btDiscreteDynamicsWorld& bullet() { return *world_; }
  // Compares every static collider and trigger with its object at the next end of a frame,
  // as after colliders came or went (a reference for the everyday path, which compares only
  // those whose objects, or objects above them, changed).
  void RecheckAllObjects() { recheckAll_ = true; }
  // Static colliders and triggers compared with their objects so far.
  unsigned long objectsCompared() const { return objectsCompared_; }
  // Seconds spent in Bullet's own steps so far (benchmarks set the whole physics against it).
  double bulletSeconds() const { return bulletSeconds_; }

 private:
  void StartAfresh();
  void FreeRemoved();
  void ResolveOwners();
  void Attach(physics_detail::ColliderRecord& c, physics_detail::BodyRecord* body);
  void BuildColliderObject(physics_detail::ColliderRecord& c);
  void RemoveColliderObject(physics_detail::ColliderRecord& c);
  void RebuildBody(physics_detail::BodyRecord& b);
  void ApplyBodySettings(physics_detail::BodyRecord& b);
  void BuildJoints();
  void RemoveJoint(physics_detail::JointRecord& j);
  void SyncToBullet(float dt);
  void CheckObjects(bool& rebuild);
  void CheckAllObjects(bool& rebuild);
  void CheckObject(physics_detail::ColliderRecord& c, bool& rebuild);
  void Follow(physics_detail::ColliderRecord& c);
  void Unfollow(physics_detail::ColliderRecord& c);
  bool SyncBody(physics_detail::BodyRecord& b, float dt);
  bool Idle(const physics_detail::BodyRecord& b) const;
  bool SyncParts(physics_detail::BodyRecord& b);
  void UpdateColliderObject(physics_detail::ColliderRecord& c);
  static const Transform* StampStop(const physics_detail::ColliderRecord& c);
  void SyncFromBullet();
  void ApplyJointSprings(float dt);
  void ProjectJoints();
  physics_detail::BodyRecord* BodyOf(const GameObject* object) const;

  std::unique_ptr<btCollisionConfiguration> config_;
  // Spheres (wheels, zombies) meet boxes by Bullet's sphere-box test instead of its general
  // convex one; the dispatcher holds these, so they outlive it.
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<ContactTracker> contacts_;

  std::vector<std::unique_ptr<physics_detail::ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<physics_detail::BodyRecord>> bodies_;
  std::vector<std::unique_ptr<physics_detail::JointRecord>> joints_;
  // Static colliders and triggers are followed through the transforms that changed: their
  // objects and the objects above them log their changes, and each of those transforms lists
  // the colliders that hang on it (kept up as colliders come, go or change parents).
  Transform::MoveLog moveLog_;
  std::unordered_map<const Transform*, std::vector<physics_detail::ColliderRecord*>> dependents_;
  std::vector<physics_detail::ColliderRecord*> toCheck_;  // scratch of CheckObjects
  bool recheckAll_ = false;
  // Which body each object carries, while owners are found again.
  std::unordered_map<const GameObject*, physics_detail::BodyRecord*> bodyByObject_;
  unsigned long objectsCompared_ = 0;
  double bulletSeconds_ = 0;
  bool structureDirty_ = true;
  bool anyRemoved_ = false;
  // Bodies the last steps moved since their boxes were refreshed for ray casts.
  std::vector<physics_detail::BodyRecord*> staleAabbs_;
  bool jointsDirty_ = false;
  bool fresh_ = false;  // the Bullet world is new and nothing has been put in it yet
  uint32_t nextId_ = 1;
  int steps_ = 0;
  Vec3 gravity_{0, -9.81f, 0};
  float contactOffset_ = 0.01f;
};

}  // namespace engine
