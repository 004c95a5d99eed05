/*
 * Passes enabling, disabling and changed settings on to the PhysicsWorld of the object's engine,
 * and does nothing when there is no engine.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Null while the component has no object or the object has no engine, so callers test it first.
PhysicsWorld* WorldOf(const Component& c) {
  return c.gameObject() && c.gameObject()->engine() ? &c.gameObject()->engine()->Get<PhysicsWorld>()
                                                    : nullptr;
}
}  // namespace

void CharacterJoint::Apply() {
  if (PhysicsWorld* w = WorldOf(*this)) w->JointChanged(this);
}

void CharacterJoint::OnEnable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->Register(this);
}

void CharacterJoint::OnDisable() {
  if (PhysicsWorld* w = WorldOf(*this)) w->Unregister(this);
}

}  // namespace engine
