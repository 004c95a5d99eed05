#include "level/DollarHandler.h"

#include "engine/core/Engine.h"
#include "level/PickupSound.h"
#include "progress/GameData.h"

namespace game {

void DollarHandler::EnteredBy(std::string_view colliderName) {
  if (colliderName != "colBody" || isCollected) return;
  isCollected = true;
  engine::Destroy(gameObject());
  PlayPickupSound("CoinSound");
  GameData::SetCoins(GameData::GetCoins() + 10);
}

}  // namespace game
