#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>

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
// Bullet's own filter groups use the bits up to 32, so 64 and 128 are free.
constexpr int kStaticTrigger = 64;
constexpr int kBodyTrigger = 128;
// Bullet pairs two objects only when each one's mask holds the other's group, so leaving kStatic
// out of kKinematicMask is enough to keep those two apart.
constexpr int kDynamicMask = -1;
constexpr int kStaticMask = kDynamic | kBodyTrigger;
constexpr int kKinematicMask = kDynamic | kStaticTrigger | kBodyTrigger;
constexpr int kStaticTriggerMask = kDynamic | kKinematic | kBodyTrigger;
constexpr int kBodyTriggerMask = -1;

// Friction and bounce of a new contact point: the two colliders' materials combined.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  // The record is read from the shape, not the object: a compound body is one object but has a
  // shape for each part.
  const auto* c0 = static_cast<const ColliderRecord*>(w0->getCollisionShape()->getUserPointer());
  const auto* c1 = static_cast<const ColliderRecord*>(w1->getCollisionShape()->getUserPointer());
  if (!c0 || !c1 || c0->removed || c1->removed) return true;
  const PhysicMaterial& m0 = c0->collider->effectiveMaterial();
  const PhysicMaterial& m1 = c1->collider->effectiveMaterial();
  cp.m_combinedFriction = PhysicMaterial::CombinedFriction(m0, m1);
  cp.m_combinedRestitution = PhysicMaterial::CombinedBounciness(m0, m1);
  return true;
}

// Bullet keeps contact manifolds and pair algorithms in pools made up front, 4096 of each
// unless told: megabytes written at every start for a level that touches a few hundred
// pairs. Past the pool it takes them from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

template <class T>
void EraseRemoved(std::vector<std::unique_ptr<T>>& list) {
  std::erase_if(list, [](const std::unique_ptr<T>& r) { return r->removed; });
}

}  // namespace

bool physics_detail::SameVec(Vec3 a, Vec3 b) {
  const Vec3 d = glm::abs(a - b);
  // The tolerance grows with a's largest component: at 99 it is 1e-5 * 100 = 0.001.
  const float tolerance = 1e-5f * (1 + std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)}));
  return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

// ---- Life ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      contacts_(std::make_unique<ContactTracker>()) {
  boxSphere_->m_swapped = true;
  StartAfresh();
  gContactAddedCallback = CombineMaterials;
}

// Bullet's world remembers more than its objects: the broadphase's tree and its proxy
// numbers, which decide the order pairs are solved in. A world that has been emptied (a scene
// left) starts again as a new one, so the same scene built again steps exactly as it did the
// first time (a replay played after its run, in the same game).
void PhysicsWorld::StartAfresh() {
  world_.reset();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           boxSphere_.get());
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(ToBt(gravity_));
  world_->setForceUpdateAllAabbs(false);
  fresh_ = true;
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

void PhysicsWorld::SetDefaultContactOffset(float offset) {
  contactOffset_ = std::max(offset, 0.0f);
}

// ---- Registration --------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
  if (c->record_) return;
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = c;
  rec->transform = &c->transform();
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
  // The record is only marked: its shape may still be a child of the body's compound, so Flush
  // rebuilds the body before it frees the record.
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
      // The joint itself stays registered, and is rebuilt once both bodies are in the world again.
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
  // A solid part has no object of its own, so with its body gone ResolveOwners sees it as not
  // placed and attaches it afresh.
  for (ColliderRecord* part : rec->parts) part->body = nullptr;
  for (ColliderRecord* trigger : rec->triggers) trigger->body = nullptr;
  // Also catches colliders attached since the last rebuild, which are not in parts or triggers
  // yet.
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
  // A body still waiting to be built or rebuilt gets its settings from RebuildBody.
  if (!b || !b->body || b->structureDirty) return;
  const Vec3 com = rb->comSet_ ? rb->com_ : b->autoCom;
  if (!SameVec(com, b->com)) {
    BodyBuilder::MoveCenterOfMass(*b, com);
    // Joint frames are measured from the centre of mass, so a new centre puts them out of date.
    for (auto& j : joints_)
      if (j->a == b || j->b == b) JointChanged(j->joint);
  }
  BodyBuilder::ApplySettings(*b, gravity_);
}

void PhysicsWorld::JointChanged(CharacterJoint* joint) {
  for (auto& j : joints_)
    if (j->joint == joint && !j->removed) {
      // It leaves the world at once; a later Flush builds it anew and takes the bodies' poses at
      // that time as its zero position.
      RemoveJoint(*j);
      j->dirty = true;
      jointsDirty_ = true;
    }
}

// ---- Building ------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
  if (!fresh_ && world_->getNumCollisionObjects() == 0 && world_->getNumConstraints() == 0)
    StartAfresh();
  ResolveOwners();
  for (auto& b : bodies_)
    if (!b->removed && b->structureDirty) RebuildBody(*b);
  if (jointsDirty_) BuildJoints();
  if (anyRemoved_ && !contacts_->dispatching()) FreeRemoved();
  if (world_->getNumCollisionObjects() > 0) fresh_ = false;
}

BodyRecord* PhysicsWorld::BodyOf(const GameObject* object) const {
  for (const Transform* t = &object->transform(); t; t = t->parent()) {
    const auto found = bodyByObject_.find(t->gameObject());
    if (found != bodyByObject_.end()) return found->second;
  }
  return nullptr;
}

// Where each collider is the part of a body, a trigger or a static collider: found again
// when colliders or bodies came or went, when a trigger flag changed, or when a collider
// was re-parented; a change of body or of trigger flag moves it over.
void PhysicsWorld::ResolveOwners() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  bodyByObject_.clear();
  for (const auto& b : bodies_)
    if (!b->removed) bodyByObject_.emplace(b->rb->gameObject(), b.get());
  for (auto& c : colliders_) {
    if (c->removed) continue;
    BodyRecord* owner = BodyOf(c->collider->gameObject());
    const bool placed = c->object || c->body;
    if (!placed || owner != c->body || c->builtAsTrigger != c->collider->isTrigger()) {
      Attach(*c, owner);
    } else if (c->collider->stamp_.Compare(*c->transform, StampStop(*c)) ==
               TransformStamp::Change::Reparented) {
      if (c->object) {
        UpdateColliderObject(*c);
        Follow(*c);  // the objects above it are others now
      } else {
        c->body->structureDirty = true;  // its place in the compound changed
      }
    }
  }
}

// Compare must be given the same stop as Record was: the body's transform for a solid part, null
// for a collider with its own object.
const Transform* PhysicsWorld::StampStop(const ColliderRecord& c) {
  return c.body && !c.builtAsTrigger ? &c.body->rb->transform() : nullptr;
}

// Both the old and the new body change their make-up, so both are marked. A solid part gets no
// object here; it joins the compound in RebuildBody.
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
  if (c.shapeDirty || !c.shape)
    ShapeFactory::Build(c, c.collider->transform().lossyScale(), contactOffset_);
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
  c.collider->stamp_.Record(*c.transform, nullptr);
  Follow(c);
}

void PhysicsWorld::RemoveColliderObject(ColliderRecord& c) {
  if (!c.object) return;
  world_->removeCollisionObject(c.object.get());
  c.object.reset();
  Unfollow(c);
}

// The collider is listed under its object and each object above it, which watch for changes.
void PhysicsWorld::Follow(ColliderRecord& c) {
  Unfollow(c);
  for (const Transform* t = c.transform; t; t = t->parent()) {
    t->Watch(&moveLog_);
    dependents_[t].push_back(&c);
    c.followedBy.push_back(t);
  }
}

// Only the transforms' addresses are used: they may be on their way out with the collider.
void PhysicsWorld::Unfollow(ColliderRecord& c) {
  for (const Transform* t : c.followedBy) {
    const auto found = dependents_.find(t);
    if (found == dependents_.end()) continue;
    std::erase(found->second, &c);
    if (found->second.empty()) dependents_.erase(found);
  }
  c.followedBy.clear();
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
  b.stamp.Record(b.rb->transform(), nullptr);
  for (ColliderRecord* part : b.parts)
    part->collider->stamp_.Record(*part->transform, &b.rb->transform());
  const bool kinematic = b.rb->isKinematic();
  world_->addRigidBody(b.body.get(), kinematic ? kKinematic : kDynamic,
                       kinematic ? kKinematicMask : kDynamicMask);
  b.inWorld = true;
  for (ColliderRecord* t : b.triggers) {
    t->object->setIgnoreCollisionCheck(b.body.get(), true);
    for (ColliderRecord* other : b.triggers)
      t->object->setIgnoreCollisionCheck(other->object.get(), true);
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
  // Cleared first, because a joint that has to wait sets it again.
  jointsDirty_ = false;
  for (auto& j : joints_) {
    if (j->removed || !j->dirty) continue;
    Rigidbody* own = j->joint->GetComponent<Rigidbody>();
    BodyRecord* a = own ? own->record_ : nullptr;
    BodyRecord* b = j->joint->connectedBody ? j->joint->connectedBody->record_ : nullptr;
    // No connected body means a joint to the world, which has nothing to wait for on that side.
    const bool waiting = !a || !a->inWorld || (j->joint->connectedBody && (!b || !b->inWorld));
    if (waiting) {
      jointsDirty_ = true;  // try again once the bodies exist
      continue;
    }
    j->a = a;
    j->b = b;
    JointLink::Build(*j);
    // Bullet's flag asks whether to switch collisions off, hence the negation.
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
  std::erase_if(staleAabbs_, [](const BodyRecord* b) { return b->removed; });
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
  const auto bulletStart = std::chrono::steady_clock::now();
  world_->stepSimulation(dt, 0, dt);
  bulletSeconds_ +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
  for (auto& j : joints_)
    if (j->constraint) JointLink::Project(*j);
  SyncFromBullet();
  contacts_->Collect(*dispatcher_, contactOffset_ * 2);
  contacts_->Dispatch();
  if (anyRemoved_) Flush();  // rebuilds bodies that lost parts before their shapes are freed
  ++steps_;
}

void PhysicsWorld::SyncToBullet(float dt) {
  bool rebuild = false;
  for (auto& b : bodies_)
    if (b->inWorld && !Idle(*b)) rebuild |= SyncBody(*b, dt);
  if (rebuild) Flush();
}

// A kinematic body without colliders or joints touches nothing (a breakable object's pieces,
// waiting): the game may move it as it likes. It is placed again once it gains a collider (it
// is rebuilt then) or starts to move by itself (its stamp still holds its last place).
bool PhysicsWorld::Idle(const BodyRecord& b) const {
  if (!b.rb->isKinematic() || !b.parts.empty() || !b.triggers.empty()) return false;
  for (const auto& j : joints_)
    if (j->a == &b || j->b == &b || (!j->removed && j->joint->connectedBody == b.rb)) return false;
  return true;
}

// Static colliders and triggers are followed once a frame, after everything that moves
// objects (updates, tweens, late updates) has run, so the next frame's steps see them where
// they are; one moved during a fixed step is followed at the end of that frame.
void PhysicsWorld::EndFrame() {
  if (!recheckAll_ && moveLog_.empty()) return;  // nothing a static collider hangs on moved
  bool rebuild = false;
  if (recheckAll_)
    CheckAllObjects(rebuild);
  else
    CheckObjects(rebuild);
  if (rebuild) Flush();
}

// Follows the static colliders and triggers that hang on the transforms that changed, in the
// colliders' creation order.
void PhysicsWorld::CheckObjects(bool& rebuild) {
  toCheck_.clear();
  for (const Transform* t : moveLog_) {
    t->TakeOffMoveLog();
    const auto found = dependents_.find(t);
    if (found != dependents_.end())
      toCheck_.insert(toCheck_.end(), found->second.begin(), found->second.end());
  }
  moveLog_.clear();
  if (toCheck_.size() > 1) {
    std::sort(toCheck_.begin(), toCheck_.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    toCheck_.erase(std::unique(toCheck_.begin(), toCheck_.end()), toCheck_.end());
  }
  for (ColliderRecord* c : toCheck_) CheckObject(*c, rebuild);
}

void PhysicsWorld::CheckAllObjects(bool& rebuild) {
  recheckAll_ = false;
  for (const Transform* t : moveLog_) t->TakeOffMoveLog();
  moveLog_.clear();
  for (auto& c : colliders_)
    if (!c->removed && c->object) CheckObject(*c, rebuild);
}

void PhysicsWorld::CheckObject(ColliderRecord& c, bool& rebuild) {
  ++objectsCompared_;
  switch (c.collider->stamp_.Compare(*c.transform, nullptr)) {
    case TransformStamp::Change::None:
      break;
    case TransformStamp::Change::Moved:
      UpdateColliderObject(c);
      break;
    case TransformStamp::Change::Reparented:
      structureDirty_ = rebuild = true;  // and it is followed through its new parents
      break;
  }
}

// Teleports a body whose object the game moved since the last step, and follows its parts'
// objects. True when the body must be rebuilt first.
bool PhysicsWorld::SyncBody(BodyRecord& b, float dt) {
  BodyBuilder::UpdateDamping(b, dt);
  const Transform& t = b.rb->transform();
  bool rebuild = false;
  if (b.stamp.Compare(t, nullptr) != TransformStamp::Change::None) {
    b.pose = BodyBuilder::ObjectPose(*b.rb->gameObject());
    b.stamp.Record(t, nullptr);
    b.body->setWorldTransform(BodyBuilder::BodyFrame(b.pose, b.com));
    if (!b.rb->isKinematic()) b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.body->activate();
    for (ColliderRecord* part : b.parts)  // a scaled body scales its parts
      if (!SameVec(part->collider->transform().lossyScale(), part->scale))
        part->shapeDirty = rebuild = true;
  }
  return SyncParts(b) || rebuild;
}

bool PhysicsWorld::SyncParts(BodyRecord& b) {
  bool changed = false, rebuild = false;
  const Transform& body = b.rb->transform();
  for (ColliderRecord* part : b.parts) {
    const Transform& t = part->collider->transform();
    const TransformStamp::Change change = part->collider->stamp_.Compare(t, &body);
    if (change == TransformStamp::Change::None) continue;
    if (change == TransformStamp::Change::Reparented) {
      structureDirty_ = rebuild = true;
      continue;
    }
    part->collider->stamp_.Record(t, &body);
    if (!SameVec(t.lossyScale(), part->scale)) {
      part->shapeDirty = rebuild = true;
      continue;
    }
    part->pose = BodyBuilder::RelativePose(b.pose, BodyBuilder::ShapePose(*part->collider));
    b.compound->updateChildTransform(part->childIndex,
                                     ToBt(part->pose.position - b.com, part->pose.rotation), false);
    changed = true;
  }
  if (changed) b.compound->recalculateLocalAabb();
  if (rebuild) b.structureDirty = true;
  return rebuild;
}

// A static collider or a trigger whose object moved (or was scaled).
void PhysicsWorld::UpdateColliderObject(ColliderRecord& c) {
  if (!SameVec(c.collider->transform().lossyScale(), c.scale)) {
    c.shapeDirty = true;
    RemoveColliderObject(c);
    BuildColliderObject(c);
    // The new object starts with an empty ignore list, so its own body is entered again.
    if (c.body && c.body->body) c.object->setIgnoreCollisionCheck(c.body->body.get(), true);
    return;
  }
  c.collider->stamp_.Record(*c.transform, nullptr);
  c.pose = BodyBuilder::ShapePose(*c.collider);
  c.object->setWorldTransform(ToBt(c.pose.position, c.pose.rotation));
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
    b->stamp.Record(tr, nullptr);
    if (!b->aabbStale) staleAabbs_.push_back(b.get());
    b->aabbStale = true;
  }
}

// ---- Queries -------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                           bool hitTriggers, RaycastHit* hit) {
  const std::vector<RaycastHit> hits =
      RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
  Flush();
  // The step moved these bodies after Bullet had boxed them; the others rest where boxed.
  for (BodyRecord* b : staleAabbs_) {
    if (b->inWorld) world_->updateSingleAabb(b->body.get());
    b->aabbStale = false;
  }
  staleAabbs_.clear();
  return RayQuery::All(*world_, origin, direction, {maxDistance, layerMask, hitTriggers});
}

}  // namespace engine
