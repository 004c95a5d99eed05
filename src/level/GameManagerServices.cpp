// The service buttons of the gameplay scene and the channel-subscription callback.
#include "engine/prefs/Prefs.h"
#include "level/GameManager.h"
#include "level/LevelServices.h"
#include "level/SceneLinks.h"
#include "popups/PopUpManager.h"

namespace game {

namespace {
LevelServices* Services() { return LevelServices::instance; }

// Without the services the subscription is what the store says.
bool Subscribed() {
  if (LevelServices* s = Services()) return s->IsSubscribeChannel();
  return engine::Prefs::GetString("IsSubscribeChannel", "") == "true";
}
}  // namespace

void GameManager::OnShare() {
  if (LevelServices* s = Services()) s->Share();
}

void GameManager::OnMoreGame() {
  if (LevelServices* s = Services()) s->ShowMoreGames();
}

void GameManager::OnLeaderBoard() {
  if (LevelServices* s = Services()) s->ShowLeaderboard();
}

void GameManager::OnAchievements() {
  if (LevelServices* s = Services()) s->ShowAchivements();
}

void GameManager::FreeCredit() {
  if (LevelServices* s = Services()) s->ShowFreeCredit();
}

void GameManager::YouTubeScribeClick() {
  if (LevelServices* s = Services()) s->OnYoutubeSubscribeClick();
}

void GameManager::SetAvailablityList() {
  const bool subscribed = Subscribed();
  links::SetActive(youtubeSubs_LS, !subscribed);
  links::SetActive(freecredit_LS, subscribed);
}

void GameManager::CallBackOnYouTubeSubscripe() {
  SetAvailablityList();
  if (PopUpManager* p = PopUpManager::instance)
    p->SetMessage(PopUpManager::TypeOfButton::ok, PopUpManager::TypeOfMessage::youtubsubsSucc);
}

}  // namespace game
