// The service buttons of the gameplay scene and the channel-subscription callback.
#include "engine/prefs/Prefs.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "popups/PopUpManager.h"
#include "services/JAllCalls.h"

namespace game {

namespace {
// Null until a service is installed, so each button checks the result and otherwise does nothing.
JAllCalls* Services() { return JAllCalls::instance; }

// Asked of the class and not of the instance, so SetAvailablityList needs no null check.
bool Subscribed() { return JAllCalls::IsSubscribeChannel(); }
}  // namespace

void GameManager::OnShare() {
  if (JAllCalls* s = Services()) s->Share();
}

void GameManager::OnMoreGame() {
  if (JAllCalls* s = Services()) s->ShowMoreGames();
}

void GameManager::OnLeaderBoard() {
  if (JAllCalls* s = Services()) s->ShowLeaderboard();
}

void GameManager::OnAchievements() {
  if (JAllCalls* s = Services()) s->ShowAchivements();
}

void GameManager::FreeCredit() {
  if (JAllCalls* s = Services()) s->ShowFreeCredit();
}

void GameManager::YouTubeScribeClick() {
  if (JAllCalls* s = Services()) s->OnYoutubeSubscribeClick();
}

// Shows one of the two entries at a time: the subscribe button before subscribing, free credit
// after.
void GameManager::SetAvailablityList() {
  const bool subscribed = Subscribed();
  links::SetActive(youtubeSubs_LS, !subscribed);
  links::SetActive(freecredit_LS, subscribed);
}

// The list is refreshed first, whether or not there is a pop-up to show. It reads the subscription
// again, so the entries swap only if that already reads true.
void GameManager::CallBackOnYouTubeSubscripe() {
  SetAvailablityList();
  if (PopUpManager* p = PopUpManager::instance)
    p->SetMessage(PopUpManager::TypeOfButton::ok, PopUpManager::TypeOfMessage::youtubsubsSucc);
}

}  // namespace game
