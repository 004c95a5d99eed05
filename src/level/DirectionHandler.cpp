/*
 * Filters entering colliders by name and has the level controller show this trigger's arrow for
 * the car.
 */
#include "level/DirectionHandler.h"

#include "engine/core/ExpectedInstance.h"
#include "engine/physics/Collider.h"
#include "level/GameManager.h"

namespace game {

void DirectionHandler::OnTriggerEnter(engine::Collider* other) {
  if (other) EnteredBy(other->gameObject()->name());
}

void DirectionHandler::EnteredBy(std::string_view colliderName) {
  // A substring match, so names with a prefix or suffix count too.
  if (colliderName.find("colBody") == std::string_view::npos) return;
  if (GameManager* level = engine::Expected(GameManager::instance, "GameManager"))
    level->ShowDirection(directionNo);
}

}  // namespace game
