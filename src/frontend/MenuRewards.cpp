// Menu: asking for rewarded videos, shares and ratings, and paying when they come back.
#include "engine/core/Engine.h"
#include "frontend/LevelButtons.h"
#include "frontend/Menu.h"
#include "frontend/PanelTween.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace game {

namespace {

// The instance may be null, so callers test the result; a request made without the services still
// sets rewardFor but asks for nothing.
JAllCalls* Services() { return JAllCalls::instance; }

void GiveRewards() {
  if (auto* s = Services()) s->GiveRewards();
}

void ShareNative() {
  if (auto* s = Services()) s->Share();
}

void HouseAdCard() {
  if (auto* s = Services()) s->ShowExitPage();
}

void AddCoins(int coins) { GameData::AddCoins(coins); }

// Unlocks the level and lets every level button show it.
void UnlockLevelInCurrentMode(int level) {
  // The mode is read when the reward is paid, not when it was asked for.
  GameData::UnlockLevel(level, GameData::GetMode(), "true");
  if (engine::Engine* e = engine::Engine::current())
    for (LevelButtons* b : e->FindObjectsOfType<LevelButtons>(true)) b->CheckLock();
}

}  // namespace

// ---- Asking --------------------------------------------------------------------------------

void Menu::OnWatchToGet200() {
  OnClick();
  // This tag is all that tells OnCallBackVideo what to pay, so it is set before the request: a
  // callback arriving during the call already finds it.
  rewardFor = "Get200";
  GiveRewards();
}

void Menu::OnClaim() { OnWatchToGet200(); }

void Menu::OnVideoForUnlock() {
  OnClick();
  // The tag does not say which level; the callback unlocks whatever levelToUnlock holds by then.
  rewardFor = "UnlockLevel";
  GiveRewards();
}

void Menu::OnShareToGet200() {
  OnClick();
  ShareNative();
  rewardFor = "Get200";
}

void Menu::OnShareToUnlock() {
  OnClick();
  ShareNative();
  rewardFor = "UnlockLevel";
}

void Menu::OnRateToGet200() {
  OnClick();
  rewardFor = "Get200";
  if (auto* s = Services()) s->OnRate();
}

// ---- Paying --------------------------------------------------------------------------------

void Menu::OnCallBackVideo() {
  // One video callback serves three requests, told apart by the tag; an empty or unknown tag pays
  // nothing.
  if (rewardFor == "Get200") {
    CallBackGet200CoinsByVideo();
    if (JNotification* n = JNotification::instance) n->ToastMessage("Successfully get coins");
  } else if (rewardFor == "UnlockLevel") {
    CallBackUnlockLevelByVideo();
  } else if (rewardFor == "Car") {
    CarVideoWatched();
  }
}

void Menu::OnVideoClosedEarly() {
  // For "Get200" and "UnlockLevel" the tag and the panels stay as they are.
  if (rewardFor != "Car") return;  // only the vehicle's videos wait behind a message
  // With the tag empty, a later OnCallBackVideo matches no branch, so the unfinished video is not
  // counted by CarVideoWatched.
  rewardFor.clear();
  if (PopUpManager* p = PopUpManager::instance) p->OnClosePopUP();
  if (JNotification* n = JNotification::instance)
    n->ToastMessage("Watch the video to the end to count it");
}

void Menu::CallByShare() {
  if (rewardFor == "Get200")
    CallBackGet200CoinsByShare();
  else if (rewardFor == "UnlockLevel")
    CallBackUnlockLevelByShare();
}

void Menu::CallByRate() {
  if (rewardFor == "Get200" && ExitPage && ExitPage->activeSelf()) OnCloseExitPage();
}

void Menu::CallBackGet200CoinsByVideo() {
  HouseAdCard();
  AddCoins(200);
  // Comes after AddCoins so that the refresh works from the balance with the 200 added.
  UpdateCurrency();
  panel::SetActive(noCoinsPanel, false);  // its balance is no longer the player's
  panel::SetActive(succ200CoinsPanelByVideo, true);
}

void Menu::CallBackGet200CoinsByShare() {
  HouseAdCard();
  AddCoins(200);
  UpdateCurrency();
  panel::SetActive(noCoinsPanel, false);
  panel::SetActive(succ200CoinsPanelByShare, true);
}

void Menu::CallBackUnlockLevelByVideo() {
  HouseAdCard();
  UnlockLevelInCurrentMode(levelToUnlock);
  // The offer is closed before the success panel opens, so the two are not active together. It
  // runs through ClosePanel, so OnClick is called here as well, without a press of the close
  // button.
  OnUnlockPanelClose();
  panel::SetActive(succUnlockLevelPanelByVideo, true);
}

void Menu::CallBackUnlockLevelByShare() {
  HouseAdCard();
  UnlockLevelInCurrentMode(levelToUnlock);
  OnUnlockPanelClose();
  panel::SetActive(succUnlockLevelPanelByShare, true);
}

// ---- Closing panels ------------------------------------------------------------------------

namespace {
// Shared by the five close handlers below, which differ only in the panel they pass. A null panel
// is skipped by panel::SetActive, but the click and HideAll still happen.
void ClosePanel(Menu& menu, engine::GameObject* panelObject) {
  menu.OnClick();
  if (auto* s = Services()) s->HideAll();
  panel::SetActive(panelObject, false);
}
}  // namespace

void Menu::OnUnlockPanelClose() { ClosePanel(*this, unLockPanel); }
void Menu::OnCloseSuccUnlockLevelPanelByVide() { ClosePanel(*this, succUnlockLevelPanelByVideo); }
void Menu::OnCloseSuccUnlockLevelPanelByShare() { ClosePanel(*this, succUnlockLevelPanelByShare); }
void Menu::OnSuccess200CoinsPanelCloseByVideo() { ClosePanel(*this, succ200CoinsPanelByVideo); }
void Menu::OnSuccess200CoinsPanelCloseByShare() { ClosePanel(*this, succ200CoinsPanelByShare); }

// ---- Channel subscription ------------------------------------------------------------------

void Menu::YouTubeScribeClick() {
  if (auto* s = Services()) s->OnYoutubeSubscribeClick();
}

void Menu::CallBackOnYouTubeSubscripe() {
  SetAvailablityList();
  // Only the message depends on the pop-up manager; the availability list is refreshed without it
  // too.
  if (PopUpManager* p = PopUpManager::instance)
    p->SetMessage(PopUpManager::TypeOfButton::ok, PopUpManager::TypeOfMessage::youtubsubsSucc);
}

}  // namespace game
