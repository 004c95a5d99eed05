/*
 * Counts the star in GameData, then removes it and plays its sound.
 */
#include "level/CoinHandler.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "level/PickupSound.h"
#include "progress/GameData.h"

namespace game {

void CoinHandler::OnTriggerEnter(engine::Collider* other) {
  if (other) EnteredBy(other->gameObject()->name());
}

void CoinHandler::EnteredBy(std::string_view colliderName) {
  // The flag keeps a second entry from counting the same star twice.
  if (colliderName != "colBody" || isCollected) return;
  isCollected = true;
  ++GameData::starCollected();
  engine::Destroy(gameObject());
  PlayPickupSound("StarSound");
}

}  // namespace game
