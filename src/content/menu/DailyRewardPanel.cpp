// The daily-reward panel: four day cards on a dimmed layer, grown from nothing when the timer
// on "DailyReward" (24 hours) is due.
#include <string>

#include "content/menu/ClaimPulse.h"
#include "content/menu/CoinsArriving.h"
#include "content/menu/MenuTextures.h"
#include "content/menu/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Menu.h"
#include "popups/DailyReward.h"
#include "popups/DailyRewardSP.h"
#include "popups/DimmedClaimHint.h"
#include "popups/SubTimer.h"

namespace game::menu {

using namespace ui;

namespace {

constexpr Vec2 kCardSize{220, 300};
constexpr Color kCardFace = Color::FromBytes(34, 54, 92);

void AddTimer(GameObject* o) {
  auto* timer = o->AddComponent<SubTimer>();
  timer->prefString = "DailyReward";
  timer->dicKeyType = "DailyReward";
  timer->keys = {"DailyReward"};
  timer->updateDelay = 1;
  timer->hoursToGo = 24;
  timer->minuteToGo = 0;
}

// The day's claim button: it breathes (its animation) and wears a star (its shine) on the
// claimable day. It takes one press: the claim pays once. Dimmed, a press says when its day opens.
engine::Button* ClaimButton(DailyReward* reward, GameObject* card, int day) {
  // The listener is added below rather than passed in here, because it needs the button pointer
  // that this call returns.
  engine::Button* button =
      MakeButton(card, "Claim", kBottom, {0, 18}, {180, 56}, "CLAIM", colors::green, nullptr, 24);
  // The button is disabled before the payout, so a second press can't start another claim while
  // the first one runs. The isClaimed test also covers the other cards, as they share one
  // `reward`.
  button->onClick.AddListener([reward, button, day] {
    if (reward->isClaimed) return;
    button->SetInteractable(false);
    reward->OnClaimReward(kDailyCoins[day]);
  });
  GameObject* b = button->gameObject();
  auto* hint = b->AddComponent<DimmedClaimHint>();
  hint->reward = reward;
  hint->day = day;
  // ClaimPulse goes by the Animator on the same button, so the two belong together: with the
  // Animator off, the button rests at its own size.
  b->AddComponent<engine::Animator>();
  b->AddComponent<ClaimPulse>();
  engine::Image* shine =
      Box(b, "Shine", kTopRight, {14, 14}, {42, 42}, Color::white, StarPicture());
  shine->raycastTarget = false;
  return button;
}

void DayCard(DailyReward* reward, GameObject* box, int day) {
  // Days 1 to 4 land at x -367.5, -122.5, 122.5 and 367.5; the step of 245 leaves 25 between cards
  // 220 wide.
  const float x = (static_cast<float>(day) - 2.5f) * 245;
  GameObject* card =
      Box(box, "Day" + std::to_string(day), kCentre, {x, -40}, kCardSize, kCardFace)->gameObject();
  auto* sp = card->AddComponent<DailyRewardSP>();
  sp->dayTxt = Label(card, "DayText", kTop, {0, -12}, {200, 44}, "", 30, colors::text,
                     engine::TextAnchor::MiddleCenter, true);
  GameObject* coins = Element(card, "Reward", kCentre, {0, 28}, {200, 160});
  auto* coinPicture =
      Element(coins, "Coins", kTop, {0, 0}, {96, 96})->AddComponent<engine::RawImage>();
  coinPicture->SetTexture(CoinPicture());
  coinPicture->raycastTarget = false;
  coinPicture->gameObject()->SetActive(false);  // SetReward shows the day's kind
  sp->imageType = {coinPicture};
  sp->volumeTxt = Label(coins, "Volume", kBottom, {0, 6}, {200, 48}, "", 34, colors::gold,
                        engine::TextAnchor::MiddleCenter, true);
  sp->SetReward(day, std::to_string(kDailyCoins[day]), 0);
  // Days already claimed in this cycle.
  const bool claimed = day < DailyReward::GetDay();
  // The reward and the CLAIMED label share the card's centre, so just one of them is active. With
  // GetDay() at 3, days 1 and 2 start as claimed and days 3 and 4 show their coins.
  sp->unClaimedObj = coins;
  sp->claimedObj = Label(card, "Claimed", kCentre, {0, 28}, {200, 60}, "CLAIMED", 30, colors::grey,
                         engine::TextAnchor::MiddleCenter, true)
                       ->gameObject();
  sp->claimedObj->SetActive(claimed);
  coins->SetActive(!claimed);

  engine::Image* today = Box(card, "Today", kTop, {0, 34}, {150, 40}, colors::gold);
  Label(today->gameObject(), "Text", kCentre, {0, 0}, {150, 40}, "TODAY", 24, colors::dark,
        engine::TextAnchor::MiddleCenter, true);
  // Pushed in day order behind the null entry at 0, so index 2 belongs to day 2; building the
  // cards in another order would break the lookup by day.
  reward->todaySymbol.push_back(today->gameObject());
  reward->claimButton.push_back(ClaimButton(reward, card, day));
}

// The rectangle's x and y are its lower left corner, so half the size is added to reach the
// middle. Fly expects points measured from the bottom left too.
engine::Vec2 CentreOf(GameObject* o) {
  const engine::Rect r = engine::RectTransform::Ensure(*o).WorldRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// From the claimed day's card to the top bar's balance, over the panel as it shrinks away.
void ShowCoinsArriving(GameObject* canvas, DailyReward* reward) {
  GameObject* layer = Fill(canvas, "CoinsArriving");
  auto* arriving = layer->AddComponent<CoinsArriving>();
  // Runs at claim time, so it looks up the Menu and its counter afresh. Day 0 is refused, as is
  // day 5, since four cards and the null entry make a size of 5; then no coins fly and the counter
  // is left alone.
  reward->showCoinsArriving = [reward, arriving](int day, int before, int after) {
    Menu* m = Menu::instance;
    if (!m || !m->coinsTxt || day < 1 || day >= static_cast<int>(reward->claimButton.size()) ||
        !reward->claimButton[day])
      return;
    arriving->counter = m->coinsTxt;
    // Anything added to the canvas after this layer would otherwise be drawn over the coins.
    arriving->gameObject()->transform().SetAsLastSibling();
    arriving->Fly(CentreOf(reward->claimButton[day]->gameObject()),
                  CentreOf(m->coinsTxt->gameObject()), before, after);
  };
}

}  // namespace

void BuildDailyRewardPanel(GameObject* canvas) {
  // The reward logic sits on its own empty object beside the panel, so scaling the panel to zero
  // doesn't touch it.
  GameObject* rewardObject = Element(canvas, "DailyReward", kCentre, {0, 0}, {0, 0});
  AddTimer(rewardObject);
  auto* reward = rewardObject->AddComponent<DailyReward>();
  GameObject* box = nullptr;
  GameObject* panel = Modal(canvas, "DailyRewardPanel", {1080, 480}, &box);
  panel->transform().SetLocalScale({0, 0, 0});
  reward->panel = panel;
  Title(box, "Heading", kTop, {0, -18}, {1000, 64}, "DAILY REWARD");
  Label(box, "Subtitle", kTop, {0, -80}, {1000, 36}, "Come back every day: day 4 pays the most", 24,
        colors::text);
  reward->claimButton.push_back(nullptr);  // entries are indexed by day
  reward->todaySymbol.push_back(nullptr);
  for (int day = 1; day <= 4; ++day) DayCard(reward, box, day);
  ShowCoinsArriving(canvas, reward);
}

}  // namespace game::menu
