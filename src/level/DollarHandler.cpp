#include "level/DollarHandler.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "level/GameManager.h"
#include "level/PickupSound.h"
#include "progress/GameData.h"

namespace game {

void DollarHandler::OnTriggerEnter(engine::Collider* other) {
  if (other) EnteredBy(other->gameObject()->name());
}

void DollarHandler::EnteredBy(std::string_view colliderName) {
  if (colliderName != "colBody" || isCollected) return;
  isCollected = true;
  engine::Destroy(gameObject());
  PlayPickupSound("CoinSound");
  // A demonstration drive shows the coins being taken but pays none.
  if (const GameManager* level = GameManager::instance; level && level->storesNothing()) return;
  GameData::AddCoins(10);
  coinsThisRun += 10;
}

}  // namespace game
