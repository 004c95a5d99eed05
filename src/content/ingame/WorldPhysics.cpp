/*
 * Attaches box colliders and kinematic bodies to existing objects; Solid and Trigger share one
 * helper and differ only in the trigger flag.
 */
#include "content/ingame/WorldPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game::world {

namespace {
engine::BoxCollider* Box(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre) {
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
  return box;
}
}  // namespace

void Solid(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre) { Box(o, size, centre); }

void Trigger(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre) {
  Box(o, size, centre)->SetIsTrigger(true);
}

// Adds no collider: an object that needs a shape gets it from Solid or Trigger.
void Kinematic(engine::GameObject* o) {
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetMass(1000);
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
}

}  // namespace game::world
