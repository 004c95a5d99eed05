// The free coin gift in the bottom bar: a countdown "NEXT REWARD IN mm:ss" on
// "FreeCoinsNextTime", and a claim button when the gift is there.
#include "content/menu/MenuTextures.h"
#include "content/menu/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "popups/FreeCoinsGift.h"
#include "popups/SubTimer.h"

namespace game::menu {

using namespace ui;

void BuildFreeGift(GameObject* bottomPanel) {
  if (!bottomPanel) return;
  // Between the subscribe button (ends at x 630) and the exit button (starts at x 1070).
  GameObject* cell = Element(bottomPanel, "FreeGift", kLeft, {650, 0}, {400, 84});
  auto* gift = cell->AddComponent<FreeCoinsGift>();
  gift->coins = kGiftCoins;

  GameObject* waiting = Element(cell, "Waiting", kCentre, {0, 0}, {400, 84});
  engine::Image* coin = Box(waiting, "Coin", kLeft, {6, 0}, {56, 56}, Color::white, CoinPicture());
  coin->raycastTarget = false;
  Label(waiting, "Heading", kTopLeft, {76, -6}, {320, 34}, "FREE GIFT", 22, colors::gold,
        engine::TextAnchor::MiddleLeft, true);
  engine::Text* countdown = Label(waiting, "Countdown", kBottomLeft, {76, 6}, {320, 40}, "", 24,
                                  colors::text, engine::TextAnchor::MiddleLeft, true);
  gift->waitingObj = waiting;

  engine::Button* claim = MakeButton(
      cell, "ClaimGift", kCentre, {0, 0}, {380, 70},
      "FREE GIFT: CLAIM " + std::to_string(kGiftCoins), colors::orange,
      [gift] { gift->OnClaimGift(); }, 24);
  gift->claimObj = claim->gameObject();

  auto* timer = cell->AddComponent<SubTimer>();
  timer->prefString = "FreeCoinsNextTime";
  timer->dicKeyType = "FreeCoins";
  timer->keys = {"FreeCoins"};
  timer->text = "NEXT REWARD IN {0}";
  timer->emptyText = "NOW";
  timer->useTextSystem = true;
  timer->updateDelay = 1;
  timer->hoursToGo = 0;
  timer->minuteToGo = kGiftMinutes;
  timer->timeTextUI = countdown;
}

}  // namespace game::menu
