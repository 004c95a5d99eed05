// Rewards around the outcome: the continue offer when time runs out, the timed coin reward
// after "next", and the three lucky boxes after a first completion.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"
#include "props/exploder.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace game {

using Event = LevelFlow::Event;
using links::Entry;
using links::SetActive;
using links::Slide;

using engine::GameObject;
namespace tween = engine::tween;

namespace {

// Does nothing when no notification service is installed, so callers need no check of their own.
void Toast(const char* text) {
  if (JNotification* n = JNotification::instance) n->ToastMessage(text);
}

void DisableText(GameObject* reward) {
  if (!reward) return;
  if (auto* text = reward->GetComponentInChildren<engine::Text>(true)) text->SetEnabled(false);
}

}  // namespace

// ---- Continue offer ----------------------------------------------------------------------

void GameManager::OnSaveMe() {
  // A demo makes no continue offer: it ends here, before the panel or the report is touched.
  if (isDemo) {
    EndDemo();
    return;
  }
  HideAllInGameContent();
  SetActive(saveMePanel, true);
  PublishReport();
}

void GameManager::OnUseCoinsToContinue() {
  // The flow is asked before any coins are taken, so a tap outside the offer costs nothing. The
  // move itself is made in ContinuePlay.
  if (!Allows(Event::continuePlay)) return;
  // Exactly 200 is enough: a balance of 200 goes down to 0, while 199 is refused.
  if (GameData::GetCoins() < 200) {
    Toast("Not Enough Coins");
    // The toast may have nowhere to show; the pop-up always says why nothing happened.
    if (PopUpManager* p = PopUpManager::instance)
      p->SetMessage(PopUpManager::TypeOfButton::ok, PopUpManager::TypeOfMessage::notEnoughCoins);
    return;
  }
  GameData::AddCoins(-200);
  ContinuePlay();
}

void GameManager::ContinuePlay() {
  if (!Go(Event::continuePlay)) return;  // e.g. a video watched after the offer was declined
  SetActive(saveMePanel, false);
  SaveFor20Sec();
  ShowAllInGameContent();
  PublishReport();
}

void GameManager::OnWatchToContinue() {
  OnClick();
  // OnCallBackVideo reads this tag to know what the video was for, so it is set before the video
  // is asked for.
  rewardFor = "Time";
  if (JAllCalls* s = JAllCalls::instance) s->GiveRewards();
}

void GameManager::OnCloseSaveMe() {
  // The flow moves first, so a second tap on close ends here and cannot open the failed page
  // twice.
  if (!Go(Event::decline)) return;
  OnClick();
  SetActive(saveMePanel, false);
  // Set before the failed page opens, so the flag already holds while OpenFailedPage runs.
  timeRanOut_ = true;
  OpenFailedPage();
}

void GameManager::SaveFor20Sec() {
  if (timerText) timerText->SetColor(engine::Color::white);
  // Despite the method's name the countdown gets 60 seconds. The value replaces the old limit
  // instead of adding to it, and the start time moves to now with it; change the two together.
  levelTime = 60;
  _startTime = static_cast<float>(engine::Time::time);
  if (startCarSound)
    if (auto* source = startCarSound->GetComponent<engine::AudioSource>()) source->Play();
}

// Pays out according to the tag left by OnWatchToContinue or XCoinsClaim. The tag is cleared
// before the reward is given, so a repeated callback matches neither case and pays nothing.
void GameManager::OnCallBackVideo() {
  if (rewardFor == "Time") {
    rewardFor.clear();
    ContinuePlay();
  }
  if (rewardFor == "XCoins") {
    rewardFor.clear();
    // Set here and not in XCoinsClaim, because only a finished video uses up the reward. From now
    // on OnClaim10Min refuses, so the 200 coins cannot be followed by its 100.
    timedRewardActed_ = true;
    GameData::AddCoins(200);
    StartRoutine(AnimateCoins());
    Toast("Successfully get coins");
  }
}

// ---- Timed reward ------------------------------------------------------------------------

// The timed reward pays once per showing: a second tap, or a video after the coins, does
// nothing. A video that was not watched to the end leaves both buttons open.
void GameManager::OnClaim10Min() {
  if (timedRewardActed_) return;
  timedRewardActed_ = true;
  if (rewardFor == "XCoins") rewardFor.clear();  // a late video callback pays nothing more
  if (JAllCalls* s = JAllCalls::instance) s->HideAll();
  GameData::AddCoins(100);
  StartRoutine(AnimateCoins());
}

void GameManager::XCoinsClaim() {
  if (timedRewardActed_) return;
  if (JAllCalls* s = JAllCalls::instance) s->HideAll();
  // Only the tag is set here; the coins are added in OnCallBackVideo.
  rewardFor = "XCoins";
  if (JAllCalls* s = JAllCalls::instance) s->GiveRewards();
}

engine::Routine GameManager::AnimateCoins() {
  SetActive(coinsAnimationPack, true);
  co_await engine::WaitForSeconds{1.0f};
  engine::TweenArgs shrink;
  shrink.x = 0;
  shrink.y = 0;
  // The routine does not wait for this tween: the next step is taken 1 second after the coins
  // appear, while the panel is still to shrink.
  tween::ScaleTo(minutesRewards, std::move(shrink.Over(0.5f).After(0.25f).Easing("linear")));
  CheckForLuckyPanelElseLoadMenu();
}

// ---- Lucky boxes -------------------------------------------------------------------------

std::array<int, 3> GameManager::LuckyOrder(int r) {
  // Each row holds 0, 1 and 2 once, so two boxes can never land on the same spot. The six rows are
  // all the possible orders.
  static constexpr std::array<std::array<int, 3>, 6> orders{{
      {0, 1, 2},
      {1, 0, 2},
      {2, 1, 0},
      {2, 0, 1},
      {0, 2, 1},
      {1, 2, 0},
  }};
  // Rows are chosen from 1: r = 4 gives index 3, the order {2, 0, 1}. A value outside 1 to 6 falls
  // back to the first row, which moves nothing.
  return orders[(r >= 1 && r <= 6) ? r - 1 : 0];
}

void GameManager::SwipeTheLuckyBoxes() {
  std::array<GameObject*, 3> boxes{};
  std::array<engine::Vec3, 3> p{};
  for (int i = 0; i < 3; ++i) {
    boxes[i] = Entry(luckyBoxes, i + 1);
    // A missing box ends the shuffle before anything has moved, as positions are written only
    // after all three are read.
    if (!boxes[i]) return;
    p[i] = boxes[i]->transform().localPosition();
  }
  const std::array<int, 3> order = LuckyOrder(engine::Random::Range(1, 7));
  // With the order {2, 0, 1}, box 1 goes to where box 3 stood, box 2 to box 1's place and box 3 to
  // box 2's. The boxes keep their numbers, so the prize follows the box and not the spot.
  for (int i = 0; i < 3; ++i) boxes[i]->transform().SetLocalPosition(p[order[i]]);
}

// One box is picked per showing: a box tapped while the others break open is not a second pick.
// A lucky box pays its coins as it opens, and its label says how many.
void GameManager::ShowRewards(int currentNo) {
  // 0 stands for no pick yet; box numbers start at 1.
  if (luckyNo != 0) return;
  luckyNo = currentNo;
  SetActive(Entry(rewardNo, currentNo), true);
  // Box 3 is the losing one. It pays nothing, and ShowLuckyReward opens all the boxes and brings
  // up the other set of buttons.
  if (currentNo == 3) {
    StartRoutine(ShowLuckyReward());
    return;
  }
  PayLuckyBox(currentNo);
  for (int i = 1; i <= 3; ++i)
    if (i != currentNo) SetActive(Entry(luckyBoxes, i), false);
  if (GameObject* box = Entry(luckyBoxes, currentNo); box && middlePos) {
    // The target is read and the tween runs in local coordinates, so the box meets middlePos only
    // if both sit in the same parent space.
    const engine::Vec3 to = middlePos->transform().localPosition();
    engine::TweenArgs move;
    move.x = to.x;
    move.y = to.y;
    tween::MoveTo(box, std::move(move.Over(1.0f).After(0.25f).Easing("bounce").Local()));
  }
  for (GameObject* b : luckyBtns) SetActive(b, true);
}

engine::Routine GameManager::ShowLuckyReward() {
  co_await engine::WaitForSeconds{0.55f};
  for (int i = 1; i <= 3; ++i) {
    co_await engine::WaitForSeconds{0.55f};
    // Indexed by box number, so slot 0 is not used. A box without an exploder still shows its
    // reward.
    if (static_cast<size_t>(i) < exploder.size() && exploder[i])
      exploder[i]->gameObject()->SendMessage("ExplodeNow",
                                             engine::SendMessageOptions::DontRequireReceiver);
    SetActive(Entry(rewardNo, i), true);
  }
  co_await engine::WaitForSeconds{1.0f};
  for (GameObject* b : unluckyBtns) SetActive(b, true);
  if (textForBetterThenNExtTime) textForBetterThenNExtTime->SetText("Better Luck Next Time");
}

void GameManager::PayLuckyBox(int box) {
  const int coins = box >= 0 && static_cast<size_t>(box) < luckyCoins.size() ? luckyCoins[box] : 0;
  // An unknown box number or an amount of 0 or less leaves the balance, the label and the report
  // alone.
  if (coins <= 0) return;
  GameData::AddCoins(coins);
  if (GameObject* reward = Entry(rewardNo, box))
    if (auto* text = reward->GetComponentInChildren<engine::Text>(true))
      text->SetText("+" + std::to_string(coins) + " COINS");
  PublishReport();
}

void GameManager::OnLucky() {
  // OnUnlucky shares this flag, so whichever button comes first is the only one to load the menu.
  if (luckyActed_) return;
  luckyActed_ = true;
  GameObject* reward = Entry(rewardNo, luckyNo);
  DisableText(reward);
  // The menu load below does not wait for this 3 second growth or for the slides.
  tween::ScaleTo(reward, engine::TweenArgs::Scale({100, 100, 100}).Over(3.0f).Easing("linear"));
  Slide(titeLuckyPanel, std::nullopt, 470.0f, 1.0f);
  Slide(bottomTextLuckyPanel, std::nullopt, -470.0f, 1.0f);
  for (GameObject* b : luckyBtns) SetActive(b, false);
  for (GameObject* b : unluckyBtns) SetActive(b, false);
  LoadMenu();
}

void GameManager::OnUnlucky() {
  if (luckyActed_) return;
  luckyActed_ = true;
  for (GameObject* b : unluckyBtns) SetActive(b, false);
  DisableText(Entry(rewardNo, luckyNo));
  for (int i = 1; i <= 3; ++i)
    if (GameObject* box = Entry(luckyBoxes, i); box && box->parent())
      tween::ScaleTo(box->parent(),
                     engine::TweenArgs::Scale({0, 0, 0}).Over(0.2f).Easing("linear"));
  LoadMenu();
}

}  // namespace game
