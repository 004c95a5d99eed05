// How a level ends on the road: the car fully in the bay and shifted into park runs the
// parking check; an obstacle contact fails the level.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CrashMark.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"

namespace game {

using Event = LevelFlow::Event;
using links::Entry;
using links::SetActive;
using links::Slide;

// ---- The bay -----------------------------------------------------------------------------

void GameManager::OnPark(const std::string& currentCol) {
  if (currentCol == "Front")
    isFront = true;
  else if (currentCol == "Back")
    isback = true;
  else if (currentCol == "Middle")
    isMiddle = true;
  // The three parts may arrive in any order; the last one completes the stay. Testing isStay makes
  // this happen once, so repeated contacts do not repaint the bay or bring the hand back.
  if (isFront && isback && isMiddle && !isStay) {
    isStay = true;
    ShowBayInside(true);
    if (GameData::GetLevel() == 1) SetActive(ParkhandObj, true);
  }
}

void GameManager::OnNotPark(const std::string& currentCol) {
  if (currentCol == "Front")
    isFront = false;
  else if (currentCol == "Back")
    isback = false;
  else if (currentCol == "Middle")
    isMiddle = false;
  else
    return;
  // Losing any one part ends the stay. An unknown name has returned above, so it cannot cancel a
  // running check.
  StopParking();
}

void GameManager::StopParking() {
  if (isStay) ShowBayInside(false);
  isStay = false;
  Go(Event::parkStop);
  if (GameData::GetLevel() == 1) HideHandForPark();
  if (parkingRoutine) StopRoutine(parkingRoutine);
  parkingRoutine = {};
  SetGauge(false, 0);
}

void GameManager::HideHandForPark() { SetActive(ParkhandObj, false); }

void GameManager::SetGauge(bool visible, float fill) {
  if (!parkingImage) return;
  parkingImage->gameObject()->SetActive(visible);
  parkingImage->SetFillAmount(fill);
}

// ---- The parking check -------------------------------------------------------------------

void GameManager::OnParkGear() {
  if (!isStay) {
    ShowParkHint();
    return;
  }
  if (!Go(Event::parkStart)) return;  // the check runs while the level is played
  if (parkingRoutine) StopRoutine(parkingRoutine);
  parkingRoutine = StartRoutine(CheckForParking());
  SetGauge(true, 0);
}

// The gauge steps to 0.35, 0.7 and 1.0 at one-second intervals, and the level ends a second later,
// 4 s in all. The routine does not test isStay itself: it relies on StopParking to stop it when
// the car leaves the bay.
engine::Routine GameManager::CheckForParking() {
  co_await engine::WaitForSeconds{1.0f};
  if (parkingImage) parkingImage->SetFillAmount(0.35f);
  co_await engine::WaitForSeconds{1.0f};
  if (parkingImage) parkingImage->SetFillAmount(0.7f);
  co_await engine::WaitForSeconds{1.0f};
  if (parkingImage) parkingImage->SetFillAmount(1.0f);
  LoadEffect();
  HideAllInGameContent();
  co_await engine::WaitForSeconds{1.0f};
  // Cleared before the level ends, so a later StopParking does not try to stop a routine that has
  // already done its work.
  parkingRoutine = {};
  if (isDemo)
    EndDemo();
  else
    OnLevelCompleted();
}

void GameManager::LoadEffect() {
  if (fireEffectPref.empty()) return;
  FindDriving();
  engine::Resources::Instantiate(fireEffectPref, CarPosition(), engine::Quat{1, 0, 0, 0});
}

// ---- Crash and failure -------------------------------------------------------------------

// The crash is held on screen for a moment, the hit object flashing, before the failed page:
// the player sees what was touched. Nothing else opens meanwhile (the hold is a page).
void GameManager::LevelFailedByCrash(GameObject* hit) {
  if (crashSound) crashSound->Play();
  if (!Allows(Event::crash)) return;
  if (isDemo) {
    EndDemo();
    return;
  }
  Go(Event::crash);
  StopBeap();
  HideAllInGameContent();
  CrashMark::Mark(hit);
  StartRoutine(CrashHold());
}

engine::Routine GameManager::CrashHold() {
  co_await engine::WaitForSeconds{kCrashHoldSeconds};
  if (!Go(Event::fail)) co_return;  // the scene is being left
  crashShown_ = true;
  OpenFailedPage();
}

void GameManager::ShowLevelFailed() {
  if (!Allows(Event::fail)) return;
  if (isDemo) {
    EndDemo();
    return;
  }
  Go(Event::fail);
  OpenFailedPage();
}

// The page opens whole: its Retry button is there from the start, so nothing moves under the
// player's finger.
void GameManager::OpenFailedPage() {
  StopBeap();
  Invoke("ShowBanner", 1.46f);
  Invoke("ShowCBannerAd", 0.35f);
  ShowAd("levelFail", 0.45f, 0.65f);
  HideAllInGameContent();
  if (failedReasonText)
    failedReasonText->SetText(timeRanOut_ ? "Time ran out!" : "Mind the obstacles!");
  SetActive(levelFailedObj, true);
  ShowRetryLFButton();
  PublishReport();
}

void GameManager::ShowRetryLFButton() { SetActive(retryFailedBtn, true); }

void GameManager::OnRetryFail() {
  OnClick();
  SetActive(levelFailedObj, false);
  LoadLevelAgain();
}

void GameManager::OnHomeFail() {
  OnClick();
  SetActive(levelFailedObj, false);
  LoadMenu();
}

}  // namespace game
