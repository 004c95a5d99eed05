/*
 * Ties a collider to the physics world: it registers when enabled, unregisters when disabled, and
 * reports later changes just while it has a record_. The queries read that record when it is
 * there, and otherwise fall back on the object's position or its parents.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* WorldOf(const Component& c) {
  return c.gameObject() && c.gameObject()->engine() ? &c.gameObject()->engine()->Get<PhysicsWorld>()
                                                    : nullptr;
}
}  // namespace

const PhysicMaterial& Collider::effectiveMaterial() const {
  // Static, so the returned reference stays valid; colliders without a material share it.
  static const PhysicMaterial fallback;
  return material_ ? *material_ : fallback;
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (record_)
    if (PhysicsWorld* w = WorldOf(*this)) w->StructureChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // With a record, its body decides, and a removed one gives null. Without a record the object and
  // its parents are searched.
  if (record_) return record_->body && !record_->body->removed ? record_->body->rb : nullptr;
  return gameObject()->GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  Bounds b;
  // This centre stands when there is no shape to measure.
  b.center = transform().position();
  if (!record_ || !record_->shape) return b;
  btTransform world = ToBt(record_->pose.position, record_->pose.rotation);
  // A part's pose is relative to its body's object, so the world placement comes from the body's
  // current transform times the child's offset, and the bounds follow the simulation. Otherwise
  // the recorded pose is used as it is.
  if (record_->body && record_->body->body && record_->childIndex >= 0)
    world = record_->body->body->getWorldTransform() *
            record_->body->compound->getChildTransform(record_->childIndex);
  btVector3 lo, hi;
  record_->shape->getAabb(world, lo, hi);
  b.SetMinMax(ToGlm(lo), ToGlm(hi));
  return b;
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->Register(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->Unregister(this);
}

void Collider::ShapeChanged() {
  // Without a record the new values are just stored and no world is told.
  if (record_)
    if (PhysicsWorld* w = WorldOf(*this)) w->ShapeChanged(this);
}

}  // namespace engine
