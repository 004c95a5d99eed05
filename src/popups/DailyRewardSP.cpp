/*
 * Fills a day card with its caption, amount and reward picture, leaving out whatever the scene did
 * not link.
 */
#include "popups/DailyRewardSP.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

void DailyRewardSP::SetReward(int day, const std::string& volume, int currentNType) {
  if (dayTxt) dayTxt->SetText("DAY " + std::to_string(day));
  // An unknown kind shows no picture, but the amount is still written.
  if (currentNType >= 0 && currentNType < static_cast<int>(imageType.size()) &&
      imageType[currentNType])
    imageType[currentNType]->gameObject()->SetActive(true);
  if (volumeTxt) volumeTxt->SetText(volume);
}

}  // namespace game
