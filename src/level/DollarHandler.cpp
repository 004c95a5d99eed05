#include "level/DollarHandler.h"

#include "level/GameManager.h"
#include "progress/GameData.h"

namespace game {

void DollarHandler::PayOut() {
  // A demonstration drive shows the coins being taken but pays none.
  if (const GameManager* level = GameManager::instance; level && level->storesNothing()) return;
  GameData::AddCoins(10);
  coinsThisRun += 10;
}

}  // namespace game
