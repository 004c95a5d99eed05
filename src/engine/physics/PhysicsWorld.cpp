#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointLink.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

using namespace physics_detail;

namespace {

// Collision groups: static colliders never meet each other, kinematic bodies meet only
// moving bodies and triggers, triggers meet everything that has a body.
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kStaticTrigger = 64;
constexpr int kBodyTrigger = 128;
constexpr int kDynamicMask = -1;
constexpr int kStaticMask = kDynamic | kBodyTrigger;
constexpr int kKinematicMask = kDynamic | kStaticTrigger | kBodyTrigger;
constexpr int kStaticTriggerMask = kDynamic | kKinematic | kBodyTrigger;
constexpr int kBodyTriggerMask = -1;

// Friction and bounce of a new contact point: the two colliders' materials combined.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const auto* c0 = static_cast<const ColliderRecord*>(w0->getCollisionShape()->getUserPointer());
  const auto* c1 = static_cast<const ColliderRecord*>(w1->getCollisionShape()->getUserPointer());
  if (!c0 || !c1 || c0->removed || c1->removed) return true;
  const PhysicMaterial& m0 = c0->collider->effectiveMaterial();
  const PhysicMaterial& m1 = c1->collider->effectiveMaterial();
  cp.m_combinedFriction = PhysicMaterial::CombinedFriction(m0, m1);
  cp.m_combinedRestitution = PhysicMaterial::CombinedBounciness(m0, m1);
  return true;
}

// Identity of an object's chain of ancestors: a changed key means it was re-parented.
size_t ChainKey(const Transform& t) {
  size_t key = 0;
  for (const Transform* p = t.parent(); p; p = p->parent())
    key = key * 1000003u ^ reinterpret_cast<size_t>(p);
  return key;
}

template <class T> void EraseRemoved(std::vector<std::unique_ptr<T>>& list) {
  std::erase_if(list, [](const std::unique_ptr<T>& r) { return r->removed; });
}

}  // namespace

bool physics_detail::SameVec(Vec3 a, Vec3 b) {
  const Vec3 d = glm::abs(a - b);
  const float tolerance = 1e-5f * (1 + std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)}));
  return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

bool physics_detail::SamePose(const Pose& a, const Pose& b) {
  const Quat& p = a.rotation;
  const Quat& q = b.rotation;
  const float d = std::max({std::abs(p.x - q.x), std::abs(p.y - q.y), std::abs(p.z - q.z), std::abs(p.w - q.w)});
  return d <= 1e-6f && SameVec(a.position, b.position);
}

// ---- Life ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      contacts_(std::make_unique<ContactTracker>()) {
  world_->setGravity(ToBt(gravity_));
  world_->setForceUpdateAllAabbs(false);
  gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& j : joints_)
    if (j->constraint) world_->removeConstraint(j->constraint.get());
  for (auto& b : bodies_)
    if (b->inWorld) world_->removeRigidBody(b->body.get());
  for (auto& c : colliders_)
    if (c->object) world_->removeCollisionObject(c->object.get());
  joints_.clear();
  bodies_.clear();
  colliders_.clear();
}

PhysicsWorld* PhysicsWorld::current() {
  Engine* e = Engine::current();
  return e ? &e->Get<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(Vec3 g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
}

void PhysicsWorld::SetDefaultContactOffset(float offset) { contactOffset_ = std::max(offset, 0.0f); }

// ---- Registration --------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
  if (c->record_) return;
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = c;
  rec->id = nextId_++;
  c->record_ = rec.get();
  colliders_.push_back(std::move(rec));
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider* c) {
  ColliderRecord* rec = c->record_;
  if (!rec) return;
  contacts_->Forget(rec);  // Exit events still see the collider
  c->record_ = nullptr;
  rec->removed = true;
  RemoveColliderObject(*rec);
  if (rec->body) rec->body->structureDirty = true;
  anyRemoved_ = true;
}

void PhysicsWorld::Register(Rigidbody* rb) {
  if (rb->record_) return;
  auto rec = std::make_unique<BodyRecord>();
  rec->rb = rb;
  rec->id = nextId_++;
  rb->record_ = rec.get();
  bodies_.push_back(std::move(rec));
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
  BodyRecord* rec = rb->record_;
  if (!rec) return;
  for (auto& j : joints_)
    if (j->a == rec || j->b == rec) {
      RemoveJoint(*j);
      j->dirty = true;
      jointsDirty_ = true;
    }
  // Keep what it was doing for when it comes back.
  if (rec->body) {
    rb->velocity_ = ToGlm(rec->body->getLinearVelocity());
    rb->angularVelocity_ = ToGlm(rec->body->getAngularVelocity());
  }
  if (rec->inWorld) world_->removeRigidBody(rec->body.get());
  rec->inWorld = false;
  for (ColliderRecord* part : rec->parts) part->body = nullptr;
  for (ColliderRecord* trigger : rec->triggers) trigger->body = nullptr;
  for (auto& c : colliders_)
    if (c->body == rec) c->body = nullptr;
  rb->record_ = nullptr;
  rec->removed = true;
  anyRemoved_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::Register(CharacterJoint* j) {
  auto rec = std::make_unique<JointRecord>();
  rec->joint = j;
  joints_.push_back(std::move(rec));
  jointsDirty_ = true;
}

void PhysicsWorld::Unregister(CharacterJoint* j) {
  for (auto& rec : joints_)
    if (rec->joint == j && !rec->removed) {
      RemoveJoint(*rec);
      rec->removed = true;
      anyRemoved_ = true;
    }
}

void PhysicsWorld::ShapeChanged(Collider* c) {
  if (ColliderRecord* rec = c->record_) {
    rec->shapeDirty = true;
    if (rec->body) rec->body->structureDirty = true;
  }
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
  BodyRecord* b = rb->record_;
  if (!b || !b->body || b->structureDirty) return;
  const Vec3 com = rb->comSet_ ? rb->com_ : b->autoCom;
  if (!SameVec(com, b->com)) {
    BodyBuilder::MoveCenterOfMass(*b, com);
    for (auto& j : joints_)
      if (j->a == b || j->b == b) JointChanged(j->joint);
  }
  BodyBuilder::ApplySettings(*b, gravity_);
}

void PhysicsWorld::JointChanged(CharacterJoint* joint) {
  for (auto& j : joints_)
    if (j->joint == joint && !j->removed) {
      RemoveJoint(*j);
      j->dirty = true;
      jointsDirty_ = true;
    }
}

// ---- Building ------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
  ResolveOwners();
  for (auto& b : bodies_)
    if (!b->removed && b->structureDirty) RebuildBody(*b);
  if (jointsDirty_) BuildJoints();
  if (anyRemoved_ && !contacts_->dispatching()) FreeRemoved();
}

BodyRecord* PhysicsWorld::BodyOf(const GameObject* object) const {
  for (const Transform* t = &object->transform(); t; t = t->parent())
    for (const auto& b : bodies_)
      if (!b->removed && b->rb->gameObject() == t->gameObject()) return b.get();
  return nullptr;
}

// Finds each collider's body again when something was added or removed, or when the
// collider's ancestors changed; a change of body or of trigger flag moves it over.
void PhysicsWorld::ResolveOwners() {
  const bool all = structureDirty_;
  structureDirty_ = false;
  for (auto& c : colliders_) {
    if (c->removed) continue;
    const size_t key = ChainKey(c->collider->transform());
    const bool placed = c->object || c->body;
    if (!all && placed && key == c->chainKey && c->builtAsTrigger == c->collider->isTrigger()) continue;
    c->chainKey = key;
    BodyRecord* owner = BodyOf(c->collider->gameObject());
    if (placed && owner == c->body && c->builtAsTrigger == c->collider->isTrigger()) continue;
    Attach(*c, owner);
  }
}

void PhysicsWorld::Attach(ColliderRecord& c, BodyRecord* body) {
  if (c.body) c.body->structureDirty = true;
  RemoveColliderObject(c);
  c.body = body;
  c.childIndex = -1;
  c.builtAsTrigger = c.collider->isTrigger();
  if (body) body->structureDirty = true;
  if (!body || c.builtAsTrigger) BuildColliderObject(c);
}

void PhysicsWorld::BuildColliderObject(ColliderRecord& c) {
  if (c.shapeDirty || !c.shape) ShapeFactory::Build(c, c.collider->transform().lossyScale(), contactOffset_);
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape.get());
  object->setUserPointer(&c);
  object->setUserIndex(kColliderObject);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.builtAsTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  c.pose = BodyBuilder::ShapePose(*c.collider);
  object->setWorldTransform(ToBt(c.pose.position, c.pose.rotation));
  int group = kStatic, mask = kStaticMask;
  if (c.builtAsTrigger) {
    group = c.body ? kBodyTrigger : kStaticTrigger;
    mask = c.body ? kBodyTriggerMask : kStaticTriggerMask;
  }
  // Static shapes rest until moved, so Bullet need not refresh their boxes every step.
  object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world_->addCollisionObject(object.get(), group, mask);
  c.object = std::move(object);
}

void PhysicsWorld::RemoveColliderObject(ColliderRecord& c) {
  if (!c.object) return;
  world_->removeCollisionObject(c.object.get());
  c.object.reset();
}

void PhysicsWorld::RebuildBody(BodyRecord& b) {
  for (auto& j : joints_)
    if (j->a == &b || j->b == &b) {
      RemoveJoint(*j);
      j->dirty = true;
      jointsDirty_ = true;
    }
  if (b.inWorld) world_->removeRigidBody(b.body.get());
  b.inWorld = false;
  b.parts.clear();
  b.triggers.clear();
  for (auto& c : colliders_) {
    if (c->removed || c->body != &b) continue;
    if (c->shapeDirty) {
      ShapeFactory::Build(*c, c->collider->transform().lossyScale(), contactOffset_);
      if (c->object) {  // a trigger: its object needs the new shape
        RemoveColliderObject(*c);
        BuildColliderObject(*c);
      }
    }
    (c->builtAsTrigger ? b.triggers : b.parts).push_back(c.get());
  }
  const bool first = !b.body;
  BodyBuilder::Rebuild(b);
  BodyBuilder::ApplySettings(b, gravity_);
  const bool kinematic = b.rb->isKinematic();
  world_->addRigidBody(b.body.get(), kinematic ? kKinematic : kDynamic, kinematic ? kKinematicMask : kDynamicMask);
  b.inWorld = true;
  for (ColliderRecord* t : b.triggers) {
    t->object->setIgnoreCollisionCheck(b.body.get(), true);
    for (ColliderRecord* other : b.triggers) t->object->setIgnoreCollisionCheck(other->object.get(), true);
  }
  if (first) {
    Rigidbody& rb = *b.rb;
    if (rb.pendingForce_ != Vec3(0)) b.body->applyCentralForce(ToBt(rb.pendingForce_));
    if (rb.pendingTorque_ != Vec3(0)) b.body->applyTorque(ToBt(rb.pendingTorque_));
    rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
  }
  b.body->activate(true);
  b.structureDirty = false;
}

void PhysicsWorld::BuildJoints() {
  jointsDirty_ = false;
  for (auto& j : joints_) {
    if (j->removed || !j->dirty) continue;
    Rigidbody* own = j->joint->GetComponent<Rigidbody>();
    BodyRecord* a = own ? own->record_ : nullptr;
    BodyRecord* b = j->joint->connectedBody ? j->joint->connectedBody->record_ : nullptr;
    const bool waiting = !a || !a->inWorld || (j->joint->connectedBody && (!b || !b->inWorld));
    if (waiting) {
      jointsDirty_ = true;  // try again once the bodies exist
      continue;
    }
    j->a = a;
    j->b = b;
    JointLink::Build(*j);
    world_->addConstraint(j->constraint.get(), !j->joint->enableCollision);
  }
}

void PhysicsWorld::RemoveJoint(JointRecord& j) {
  if (!j.constraint) return;
  world_->removeConstraint(j.constraint.get());
  j.constraint.reset();
}

void PhysicsWorld::FreeRemoved() {
  anyRemoved_ = false;
  EraseRemoved(joints_);
  EraseRemoved(bodies_);
  EraseRemoved(colliders_);
}

// ---- Stepping ------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float dt) {
  Flush();
  SyncToBullet(dt);
  for (auto& j : joints_)
    if (j->constraint) JointLink::ApplySprings(*j, dt);
  world_->stepSimulation(dt, 0, dt);
  for (auto& j : joints_)
    if (j->constraint) JointLink::Project(*j);
  SyncFromBullet();
  world_->updateAabbs();  // ray casts until the next step see where the bodies are now
  contacts_->Collect(*dispatcher_, contactOffset_ * 2);
  contacts_->Dispatch();
  if (anyRemoved_) Flush();  // rebuilds bodies that lost parts before their shapes are freed
  ++steps_;
}

void PhysicsWorld::SyncToBullet(float dt) {
  for (auto& b : bodies_)
    if (b->inWorld) SyncBody(*b, dt);
  for (auto& c : colliders_)
    if (c->object && !c->body && !c->removed) SyncColliderObject(*c);
}

// Teleports a body whose object was moved by the game since the last step.
void PhysicsWorld::SyncBody(BodyRecord& b, float dt) {
  BodyBuilder::UpdateDamping(b, dt);
  const Pose now = BodyBuilder::ObjectPose(*b.rb->gameObject());
  if (!SamePose(now, b.pose)) {
    b.pose = now;
    b.body->setWorldTransform(BodyBuilder::BodyFrame(now, b.com));
    if (!b.rb->isKinematic()) b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.body->activate();
  }
  SyncParts(b);
  for (ColliderRecord* t : b.triggers) SyncColliderObject(*t);
}

void PhysicsWorld::SyncParts(BodyRecord& b) {
  bool changed = false;
  for (ColliderRecord* part : b.parts) {
    if (!SameVec(part->collider->transform().lossyScale(), part->scale)) {
      part->shapeDirty = true;
      b.structureDirty = true;  // rebuilt at the next flush
      continue;
    }
    const Pose rel = BodyBuilder::RelativePose(b.pose, BodyBuilder::ShapePose(*part->collider));
    if (SamePose(rel, part->pose)) continue;
    part->pose = rel;
    b.compound->updateChildTransform(part->childIndex, ToBt(rel.position - b.com, rel.rotation), false);
    changed = true;
  }
  if (changed) b.compound->recalculateLocalAabb();
}

void PhysicsWorld::SyncColliderObject(ColliderRecord& c) {
  if (!SameVec(c.collider->transform().lossyScale(), c.scale)) {
    c.shapeDirty = true;
    RemoveColliderObject(c);
    BuildColliderObject(c);
    if (c.body) c.object->setIgnoreCollisionCheck(c.body->body.get(), true);
    return;
  }
  const Pose now = BodyBuilder::ShapePose(*c.collider);
  if (SamePose(now, c.pose)) return;
  c.pose = now;
  c.object->setWorldTransform(ToBt(now.position, now.rotation));
  world_->updateSingleAabb(c.object.get());
}

void PhysicsWorld::SyncFromBullet() {
  for (auto& b : bodies_) {
    if (!b->inWorld || b->rb->isKinematic() || !b->body->isActive()) continue;
    btRigidBody& body = *b->body;
    const float limit = b->rb->maxAngularVelocity;
    const btVector3 w = body.getAngularVelocity();
    if (limit > 0 && w.length2() > limit * limit) body.setAngularVelocity(w * (limit / w.length()));
    const btTransform& t = body.getWorldTransform();
    const Quat q = ToGlm(t.getRotation());
    Transform& tr = b->rb->transform();
    tr.SetPositionAndRotation(ToGlm(t.getOrigin()) - q * b->com, q);
    b->pose = BodyBuilder::ObjectPose(*b->rb->gameObject());
  }
}

// ---- Queries -------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                           bool hitTriggers, RaycastHit* hit) {
  const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
  Flush();
  return RayQuery::All(*world_, origin, direction, {maxDistance, layerMask, hitTriggers});
}

}  // namespace engine
