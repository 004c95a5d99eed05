/*
 * Narrows trigger entries down to the first by the car's body, then removes the object, places the
 * sound and lets the subclass pay.
 */
#include "level/Pickup.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"

namespace game {

void Pickup::OnTriggerEnter(engine::Collider* other) {
  if (other) EnteredBy(other->gameObject()->name());
}

void Pickup::EnteredBy(std::string_view colliderName) {
  if (colliderName != "colBody" || isCollected) return;
  // Set before the rest, so another entry while the object still exists cannot pay twice.
  isCollected = true;
  engine::Destroy(gameObject());
  if (engine::GameObject* sound = engine::Resources::Instantiate(soundTemplate_))
    if (const engine::Camera* main = engine::Camera::main())
      sound->transform().SetPosition(main->transform().position());
  PayOut();
}

}  // namespace game
