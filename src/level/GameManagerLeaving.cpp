// Pause and resume, the back key, the two loading sequences that leave the scene, and the
// ad and banner requests of the level (skipped while the services are absent).
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "services/JAdsHandler.h"
#include "services/JAllCalls.h"

namespace game {

using engine::Time;
using Event = LevelFlow::Event;

namespace {
// A missing setting reads as "" and counts as sound off; only the exact text "On" turns it on.
bool SoundOn() { return engine::Prefs::GetString("Sound", "") == "On"; }
JAllCalls* Services() { return JAllCalls::instance; }
}  // namespace

void GameManager::ApplySoundSetting() { engine::AudioListener::SetVolume(SoundOn() ? 1.0f : 0.0f); }

// ---- Pause -------------------------------------------------------------------------------

void GameManager::OnPauseBtn() {
  // Asked first, so a refused pause leaves the volume, clock and controls untouched.
  if (!Go(Event::pause)) return;
  OnClick();
  engine::AudioListener::SetVolume(0);
  Time::timeScale = 0;
  HideAllInGameContent();
  // The clock has just been stopped, so this delay must run on real time; a WaitForSeconds would
  // stand still until the game resumes.
  StartRoutine(BannerAfterRealtime(0.45f));
  ShowAd("paused", 0, 0);
  if (pausePanel) pausePanel->SetActive(true);
}

engine::Routine GameManager::BannerAfterRealtime(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  ShowBanner();
}

void GameManager::OnHidePause() {
  if (!Go(Event::resume)) return;
  OnClick();
  HideBanner();
  if (SoundOn()) engine::AudioListener::SetVolume(1);
  Time::timeScale = 1;
  if (!stopTimer()) ShowAllInGameContent();  // during the intro flight the controls stay hidden
  if (pausePanel) pausePanel->SetActive(false);
  ApplySoundSetting();
}

void GameManager::OnHomePause() {
  OnClick();
  // The clock must run again before LoadMenu: its routine waits with WaitForSeconds, which a time
  // scale of 0 would hold up for good.
  Time::timeScale = 1;
  if (pausePanel) pausePanel->SetActive(false);
  if (SoundOn()) engine::AudioListener::SetVolume(1);
  LoadMenu();
}

void GameManager::OnRetryPause() {
  OnClick();
  Time::timeScale = 1;
  if (pausePanel) pausePanel->SetActive(false);
  if (SoundOn()) engine::AudioListener::SetVolume(1);
  LoadLevelAgain();
}

// ---- Back key ----------------------------------------------------------------------------

// While a loading bar runs the scene is on its way out: the key does nothing.
void GameManager::BackKeyCheck() {
  if (!engine::Input::GetKeyDown(engine::Key::Escape) || leaving()) return;
  // The order decides what the key means: a running replay is skipped first, and an open page goes
  // home rather than pausing. Whatever is left tries to pause, and OnPauseBtn drops the press if
  // the flow refuses it.
  if (flow_.replayPlaying())
    OnSkipReplay();
  else if (isPageThere())
    HomeFromPage();
  else if (flow_.state() == LevelFlow::State::paused)
    OnHidePause();
  else
    OnPauseBtn();
}

// ---- Leaving -----------------------------------------------------------------------------

// The scene is left once: a second press of a leaving button while the bar runs is ignored.
void GameManager::LoadMenu() {
  if (!Go(Event::leave)) return;
  StartRoutine(LoadMenuRoutine());
}

void GameManager::LoadLevelAgain() {
  if (!Go(Event::leave)) return;
  StartRoutine(LoadLevelAgainRoutine());
}

// ---- Replays ----------------------------------------------------------------------------

void GameManager::WatchReplay() { Go(Event::watch); }
void GameManager::OnSlowMotion() { Go(Event::slowMotion); }
void GameManager::OnSkipReplay() { Go(Event::skip); }

bool GameManager::OnReplay() {
  // Asks for replay here instead of calling LoadLevelAgain, which would ask for leave; the same
  // loading routine then runs. The result tells the caller whether the request was taken.
  if (!Go(Event::replay)) return false;
  OnClick();
  StartRoutine(LoadLevelAgainRoutine());
  return true;
}

// Counts fixed steps rather than real progress, since LoadScene is called only afterwards. The 101
// steps of 0.01 s take about a second or more; step 37 shows "37%" and fills 0.37. Dividing by
// 100.0f keeps the fraction that integer division would drop.
engine::Routine GameManager::LoadingBar() {
  for (int i = 0; i <= 100; ++i) {
    if (percentageLoading) percentageLoading->SetText(std::to_string(i) + "%");
    if (loadingFillImage) loadingFillImage->SetFillAmount(i / 100.0f);
    co_await engine::WaitForSeconds{0.01f};
  }
}

engine::Routine GameManager::LoadMenuRoutine() {
  ShowGPlus();
  HideAllHouseAds();
  if (loadingPanel) loadingPanel->SetActive(true);
  co_await engine::WaitForSeconds{0.65f};
  if (percentageLoading) percentageLoading->SetText("0%");
  co_await engine::WaitForSeconds{0.45f};
  ShowAd("loading", 0, 0);
  co_await engine::WaitForSeconds{1.0f};
  ShowBanner();
  HideAllHouseAds();
  co_await LoadingBar();
  engine::SceneManager::LoadScene("Menu");
  HideBanner();
  HideAllHouseAds();
}

// LoadLevelAgain and OnReplay both ask the flow before starting this; nothing in here checks
// again. The bar begins after 0.5 + 1.0 = 1.5 s.
engine::Routine GameManager::LoadLevelAgainRoutine() {
  ShowGPlus();
  if (percentageLoading) percentageLoading->SetText("0%");
  HideAllHouseAds();
  if (loadingPanel) loadingPanel->SetActive(true);
  co_await engine::WaitForSeconds{0.5f};
  ShowAd("loading", 0, 0);
  co_await engine::WaitForSeconds{1.0f};
  ShowBanner();
  co_await LoadingBar();
  HideBanner();
  engine::SceneManager::LoadScene("InGame");
}

// ---- Ads and banners ---------------------------------------------------------------------

void GameManager::ShowAd(const std::string& at, float xval, float yval) {
  StartRoutine(ShowAdRoutine(at, xval, yval));
}

// Takes the place name by value because the routine outlives its caller: a reference to the
// temporary string made from "paused" would dangle after the first wait. The services are looked
// up after that frame, not before it.
engine::Routine GameManager::ShowAdRoutine(std::string at, float xval, float yval) {
  co_await engine::NextFrame{};
  if (JAllCalls* s = Services()) s->ShowAdAt(at, xval, yval);
}

// Also started by name through Invoke("ShowBanner", ...), so a rename has to change those strings
// too.
void GameManager::ShowBanner() {
  if (JAllCalls* s = Services()) s->ShowBanner();
}

void GameManager::HideBanner() {
  if (JAllCalls* s = Services()) s->HideBanner();
}

void GameManager::ShowGPlus() {
  if (JAllCalls* s = Services()) s->ShowGPlus();
}

void GameManager::HideGPlus() {
  if (JAllCalls* s = Services()) s->HideGPlus();
}

void GameManager::ShowCBannerAd() {
  if (JAllCalls* s = Services()) s->ShowCSmallBanner();
}

void GameManager::HideAllHouseAds() {
  if (JAdsHandler* h = JAdsHandler::instance) h->HideAll();
}

}  // namespace game
