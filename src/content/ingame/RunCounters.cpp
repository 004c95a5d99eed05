/*
 * Polls the star total from GameData and the coin total from DollarHandler and formats them for
 * two optional texts.
 */
#include "content/ingame/RunCounters.h"

#include <string>

#include "engine/ui/Text.h"
#include "level/DollarHandler.h"
#include "progress/GameData.h"

namespace game {

void RunCounters::Refresh() {
  const int stars = GameData::starCollected();
  const int coins = DollarHandler::coinsThisRun;
  // The shown counts start at -1, so the first pass writes even a zero.
  if (starsText && stars != shownStars_)
    starsText->SetText(std::to_string(stars) + " / " + std::to_string(starsInLevel));
  if (coinsText && coins != shownCoins_) coinsText->SetText(std::to_string(coins));
  shownStars_ = stars;
  shownCoins_ = coins;
}

}  // namespace game
