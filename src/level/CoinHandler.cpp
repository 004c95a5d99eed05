/*
 * Adds one to the level's star count when the pickup pays.
 */
#include "level/CoinHandler.h"

#include "progress/GameData.h"

namespace game {

void CoinHandler::PayOut() { ++GameData::starCollected(); }

}  // namespace game
