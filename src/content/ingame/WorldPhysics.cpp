#include "content/ingame/WorldPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game::world {

void Solid(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre) {
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
}

void Trigger(engine::GameObject* o, engine::Vec3 size, engine::Vec3 centre) {
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
  box->SetIsTrigger(true);
}

void Kinematic(engine::GameObject* o) {
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
}

}  // namespace game::world
