// What the results screen says of its stars and score: each star is a star picked up on the
// way (on the road set every level gives all three), and the score is the sum of the rule.
#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "level/GameManager.h"

namespace game {

std::string GameManager::StarReason(int index, int starsCollected, int mode) {
  if (mode == 2) return "Road level: given";
  return index < starsCollected ? "Picked up" : "Missed";
}

std::string GameManager::ScoreRule(float elapsedSeconds, int stars) {
  const int seconds = static_cast<int>(std::trunc(elapsedSeconds));
  return std::to_string(seconds) + " s \u00d7 " + std::to_string(stars) +
         (stars == 1 ? " star" : " stars") +
         " \u00d7 20 = " + std::to_string(ScoreFor(elapsedSeconds, stars));
}

void GameManager::ExplainScore(float elapsedSeconds, int stars, int mode) {
  for (size_t i = 0; i < starReasons.size(); ++i)
    if (engine::Text* t = starReasons[i]) {
      const int index = static_cast<int>(i);
      t->SetText(StarReason(index, stars, mode));
      t->SetColor(index < stars ? engine::Color{1, 0.82f, 0.25f, 1}
                                : engine::Color{0.6f, 0.6f, 0.65f, 1});
    }
  if (scoreRuleTxt) scoreRuleTxt->SetText(ScoreRule(elapsedSeconds, stars));
}

}  // namespace game
